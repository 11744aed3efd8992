/*
 * Builds one audio source for outside and one for the cabin, and starts matching crackles on both
 * together. CanPlayPair must hold for a pair before it is played, because one index serves both
 * clip lists. Which source is heard is settled apart from playing, by UpdateCameraMix.
 */
#include "vehicle_fx/exhaust/crackle_player.h"

#include "engine/core/random.h"
#include "vehicle_fx/sound/powertrain_sound.h"

namespace qv {
namespace {

// The holder takes over the crackle's pose and layer but hangs below the car. The crackle needs a
// PowertrainSound among its parents, whose setup is the base for the source.
AudioSource& CreateSource(Object& car, std::string name, const MufflerCrackle& crackle) {
  const Object& place = crackle.Owner();
  Object& holder = car.AddChild(std::move(name));
  holder.SetPose(place.Position(), place.Rotation());
  holder.SetLayer(place.Layer());
  const Ref engine = place.GetInParents<Dunmarrow::PowertrainSound>();
  SourceSetup setup = engine->SetupOn(holder, crackle.minDistance, crackle.maxDistance);
  if (crackle.audioMixer) setup.output = crackle.audioMixer;
  return setup.Create();
}

}  // namespace

bool CanPlayPair(const CracklePair& pair) {
  if (!pair) return false;
  const auto &outside = pair.exterior->crackleClip, &inside = pair.interior->crackleClip;
  const auto complete = [](const auto& clips) {
    // Counts the null clips; a single one makes the pair unplayable.
    return std::ranges::count(clips, nullptr, &std::shared_ptr<AudioClip>::get) == 0;
  };
  return !outside.empty() && outside.size() == inside.size() && complete(outside) && complete(inside);
}

CracklePlayer::CracklePlayer(Object& car, const CracklePair& pattern)
    : exteriorAudio(CreateSource(car, "OWD2 Backfire Exterior", *pattern.exterior)),
      interiorAudio(CreateSource(car, "OWD2 Backfire Interior", *pattern.interior)),
      interiorSound(pattern.interior->Owner().Parent()) {
  UpdateCameraMix();
}

void CracklePlayer::PlayRandomPair(const CracklePair& pair, float normalizedRPM, float volumeScale) {
  const MufflerCrackle& leader = *pair.exterior;
  const auto index = size_t(Random().Range(0, int(leader.crackleClip.size())));
  const float pitch = Random().Range(0.98f, 1.02f);
  const auto play = [&](AudioSource& source, const MufflerCrackle& crackle) {
    source.clip = crackle.crackleClip[index];
    source.pitch = pitch;
    // Volume and playing time come from the exterior crackle for both sources, so only the clip
    // differs between the seats.
    source.volume = Clamp01(leader.crackleVolCurve(normalizedRPM) * leader.masterVolume * volumeScale);
    source.Play(std::min(leader.playTime, leader.crackleClip[index]->Seconds()));
  };
  play(*exteriorAudio, *pair.exterior);
  play(*interiorAudio, *pair.interior);
}

void CracklePlayer::StopPair() {
  exteriorAudio->Stop();
  interiorAudio->Stop();
}

void CracklePlayer::UpdateCameraMix() {
  exteriorAudio->mute = interiorSound->ActiveSelf();
  interiorAudio->mute = !exteriorAudio->mute;
}

}  // namespace qv
