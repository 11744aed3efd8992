/*
 * Runs the one audio source of a layer from a mix and a thrift rule handed in on each call. Loop
 * makes the source through Ensure when it is needed, starts its clip, then refreshes distances,
 * volume and pitch. A layer that is not wanted is destroyed, paused or left to run out, depending
 * on the mode.
 */
#include "packages/engine_sound/layer_source.h"

namespace qv {

AudioSource& SourceSetup::Create() const {
  auto& source = holder->Add<AudioSource>();
  source.output = output;
  source.filter = filter;
  source.volume = 0;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  source.dopplerLevel = dopplerLevel;
  source.spatialBlend = spatialBlend;
  source.spread = spread;
  source.rolloff = rolloff;
  return source;
}

void LayerSource::Loop(const std::shared_ptr<AudioClip>& clip, const SourceSetup& setup, LayerMix mix, Thrift thrift) {
  if (!clip) return;
  const bool wanted = thrift.mode == Optimisation::Off || (thrift.audible && mix.level >= thrift.level);
  if (!wanted && thrift.mode == Optimisation::Destroy) return Destroy();

  AudioSource& playing = Ensure(setup);
  // Only a source without a clip gets one here, so another clip passed later does not replace it;
  // that takes Restart or Destroy.
  if (!playing.clip) Restart(clip);
  playing.minDistance = setup.minDistance;
  playing.maxDistance = setup.maxDistance;
  playing.volume = mix.volume;
  playing.pitch = mix.pitch;
  // Under PauseSlowly an unwanted layer merely stops looping, and plays its clip to the end.
  playing.loop = wanted || thrift.mode != Optimisation::PauseSlowly;
  if (wanted) {
    // A paused source goes on where it stood; one that had run out is still not playing after
    // Resume, and starts again.
    playing.Resume();
    if (!playing.IsPlaying()) playing.Play();
  } else if (thrift.mode == Optimisation::PauseFastly) {
    playing.volume = 0;
    playing.Pause();
  }
}

AudioSource& LayerSource::Ensure(const SourceSetup& setup) {
  if (!source) source = setup.Create();
  return *source;
}

void LayerSource::Restart(std::shared_ptr<AudioClip> clip) {
  if (!source) return;
  source->clip = std::move(clip);
  source->Play();
}

void LayerSource::Destroy() {
  if (!source) return;
  source->Stop();
  source->Remove();
  source = nullptr;
}

}  // namespace qv
