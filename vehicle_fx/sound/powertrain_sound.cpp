/*
 * Supplies what engine and motor sounds share: source settings, the listener's distance, reverb
 * and wind. StartUp has to run before ApplyReverb or any use of `audioSources`, as it creates that
 * holder. Derived classes pass in the speed share and the source setup for the wind.
 */
#include "vehicle_fx/sound/powertrain_sound.h"

namespace qv::Dunmarrow {

SourceSetup PowertrainSound::SetupOn(Object& holder, float fullWithin, float silentBeyond) const {
  return {.holder = holder,
          .output = audioMixer,
          .minDistance = fullWithin,
          .maxDistance = silentBeyond,
          .dopplerLevel = dopplerLevel,
          .spatialBlend = spatialBlend,
          .rolloff = audioRolloffMode};
}

void PowertrainSound::OnDisable() {
  windNoise.Destroy();
  if (reverbZone) reverbZone->SetEnabled(false);
}

void PowertrainSound::StartUp() {
  audioSources = Owner().AddChild("Audio Sources");
  ApplyReverb();
}

std::optional<float> PowertrainSound::ListenerDistance() const {
  if (!audioListener) return std::nullopt;
  return glm::distance(audioListener->Owner().Position(), Owner().Position());
}

void PowertrainSound::ApplyReverb() {
  const bool wanted = reverbZoneSetting != ReverbPreset::Off;
  if (wanted && !reverbZone) reverbZone = audioSources->Add<AudioReverbZone>();
  // Still empty only if reverb was never wanted; once made, the zone is kept and just switched on
  // or off.
  if (!reverbZone) return;
  reverbZone->preset = reverbZoneSetting;
  reverbZone->SetEnabled(wanted);
}

void PowertrainSound::BlowWind(float speedShare, const SourceSetup& setup, Thrift thrift) {
  if (!windNoiseEnabled) return windNoise.Destroy();
  // Reached only while the wind is enabled, so a clip changed in the meantime is still noticed
  // when it returns.
  if (windClipID.TakeChange()) windNoise.Restart(windNoiseClip);
  windNoise.Loop(windNoiseClip, setup, {volumeCurveWind(speedShare) * windMasterVolume, pitchCurveWind(speedShare)},
                 thrift);
}

}  // namespace qv::Dunmarrow
