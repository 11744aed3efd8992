/*
 * Turns the car's speed and the pedal into the volume and pitch of an electric motor's loops. Each
 * update first refreshes the clips value, the smoothed pedal and the listener, because the play
 * methods below read them. One setup and one thrift are then shared by the layers, the idle and
 * the static whine, while the wind gets its own distances. Switching a sound off destroys its
 * sources on the next update.
 */
#include "vehicle_fx/sound/voltwhirr.h"

#include "engine/core/log.h"

namespace qv::Dunmarrow {
namespace {

constexpr float kPedalAgility = 15;  // per second

}  // namespace

void Voltwhirr::StartUp() {
  // Comes first, since it creates the `audioSources` holder that OnUpdate dereferences.
  PowertrainSound::StartUp();
  FindListener();
  if (audioListener) return;
  if (automaticAudioListener == AutomaticAudioListener::Automatically) {
    Log::Warning(
        "Main Camera is missing or not Tagged! Check your Main Camera's Tag, it should be Tagged as 'MainCamera'.");
  } else {
    Log::Warning("[Voltwhirr] {}: the audio listener has to be assigned by hand.", Owner().name);
  }
}

void Voltwhirr::OnUpdate() {
  clipsValue = ShareOf(currentSpeed, maxTreshold);
  // Covers a share of the remaining way each frame: at 60 frames per second that is 0.25, so a
  // pressed pedal goes 0, 0.25, 0.44.
  gasPedalValue = Lerp(gasPedalValue, gasPedalPressing ? 1.f : 0.f, Clock::Delta() * kPedalAgility);
  FindListener();

  // Without a listener the distance counts as 0, and so as audible.
  const Thrift thrift{.mode = Optimisation::PauseFastly, .audible = ListenerDistance().value_or(0) <= maxDistance};
  const SourceSetup setup = SetupOn(*audioSources, minDistance, maxDistance);
  PlayLayers(setup, thrift);
  PlayIdle(setup, thrift);
  PlayStatic(setup, thrift);
  BlowWind(clipsValue, SetupOn(*audioSources, windMinDistance, windMaxDistance), thrift);
  ApplyReverb();
}

void Voltwhirr::OnDisable() {
  // The override hides the base version, which destroys the wind source and disables the reverb
  // zone, so it has to be called here.
  PowertrainSound::OnDisable();
  for (LayerPair& pair : layerSources) pair.Destroy();
  staticSources.Destroy();
  idle.Destroy();
}

void Voltwhirr::FindListener() {
  // In manual mode the assigned listener is left alone; in automatic mode a hand-set one is
  // overwritten on each update.
  if (automaticAudioListener == AutomaticAudioListener::Automatically) audioListener = AudioListener::Current();
}

void Voltwhirr::PlayLayers(const SourceSetup& setup, Thrift thrift) {
  const LayerSteps steps{.clipsValue = clipsValue,
                         .master = masterVolume,
                         .load = gasPedalValue,
                         .onLoadVolume = onLoadVolume(clipsValue),
                         .offLoadVolume = offLoadVolume(clipsValue),
                         .pitchMultiplier = pitchMultiplier};
  for (size_t i = 0; i < layers.size(); ++i) {
    const EngineLayer& layer = layers[i];
    // Layer 0 plays in both setups. The test runs on each update, so changing the setup while
    // driving takes effect.
    if (i > 0 && layerSetup == LayerSetup::Simple) {
      layerSources[i].Destroy();
    } else {
      layerSources[i].on.Loop(layer.onClip, setup, steps.OnLoad(layer.volCurve, layer.pitchCurve), thrift);
      layerSources[i].off.Loop(layer.offClip, setup, steps.OffLoad(layer.volCurve, layer.pitchCurve), thrift);
    }
  }
}

void Voltwhirr::PlayIdle(const SourceSetup& setup, Thrift thrift) {
  if (!hasIdleSound) return idle.Destroy();
  if (idleClipID.TakeChange()) idle.Restart(idleClip);
  const float volume = volumeCurveIdle(clipsValue) * onLoadVolume(clipsValue) * masterVolume;
  idle.Loop(idleClip, setup, {volume, pitchCurveIdle(clipsValue) * pitchMultiplier}, thrift);
}

void Voltwhirr::PlayStatic(const SourceSetup& setup, Thrift thrift) {
  if (!hasStaticSound) return staticSources.Destroy();
  if (staticClipID.TakeChange()) {
    staticSources.on.Restart(engineOnStaticClip);
    staticSources.off.Restart(engineOffStaticClip);
  }
  const float volume = volumeCurveStatic(clipsValue) * masterVolume;
  // The pedal splits one volume between the two clips: at a pedal of 0.25 and a volume of 0.8, on
  // load gets 0.2 and off load 0.6.
  staticSources.on.Loop(engineOnStaticClip, setup, {gasPedalValue * volume, pitchMultiplier}, thrift);
  staticSources.off.Loop(engineOffStaticClip, setup, {(1 - gasPedalValue) * volume, pitchMultiplier}, thrift);
}

}  // namespace qv::Dunmarrow
