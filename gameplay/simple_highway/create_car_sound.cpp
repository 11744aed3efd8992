/*
 * Creates sound sources below one holder object per owner, which the first call adds and later
 * calls find by name. A source can start at once, and can have its object destroyed when its clip
 * has run.
 */
#include "gameplay/simple_highway/create_car_sound.h"

namespace qv::CreateCarSound {
namespace {

constexpr const char* kHolderName = "All Audio Sources";

Routine DestroyAfterClip(Ref<AudioSource> source) {
  // Waits the clip's plain length, whatever the pitch or looping; without a clip there is no wait.
  if (source->clip) co_await Seconds(source->clip->Seconds());
  source->Owner().Destroy();
}

}  // namespace

AudioSource& NewAudioSource(Object& owner, std::string name, const VehicleSound& sound, Start start,
                            Afterwards afterwards) {
  Object* holder = owner.Find(kHolderName);
  AudioSource& source = qv::NewAudioSource(holder ? *holder : owner.AddChild(kHolderName), std::move(name), sound);
  source.dopplerLevel = 0.5f;
  source.spatialBlend = sound.minDistance == 0 && sound.maxDistance == 0 ? 0 : 1;
  source.playOnEnable = start == Start::Now;
  if (source.playOnEnable) source.Play();
  if (afterwards == Afterwards::Destroy) source.StartRoutine(DestroyAfterClip(source));
  return source;
}

void NewHighPassFilter(AudioSource& source, float frequency) {
  source.filter = std::make_shared<AudioFilter>(AudioFilter{.highPassCutoff = frequency});
}

}  // namespace qv::CreateCarSound
