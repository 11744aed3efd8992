#pragma once

#include <optional>

#include "packages/engine_sound/layer_steps.h"

namespace qv::Dunmarrow {

// A number that its owner raises after changing a clip.
struct ClipId {
  int value = 1;

  bool TakeChange() { return std::exchange(seen, value) != value; }

 private:
  int seen = 1;
};

// What the sounds of an engine and of a motor have in common: their place in the world, the room and the wind.
class PowertrainSound : public Component {
 public:
  bool isInterior = false;
  float masterVolume = 1;
  float pitchMultiplier = 1;
  std::shared_ptr<MixerGroup> audioMixer;

  float minDistance = 1;
  float maxDistance = 250;
  float dopplerLevel = 1;
  float spatialBlend = 1;
  AudioSource::Rolloff audioRolloffMode = AudioSource::Rolloff::Logarithmic;
  ReverbPreset reverbZoneSetting = ReverbPreset::Off;
  Ref<AudioListener> audioListener;

  bool windNoiseEnabled = false;
  std::shared_ptr<AudioClip> windNoiseClip;
  Curve volumeCurveWind;  // both over the speed as a share of the top speed
  Curve pitchCurveWind;
  float windMasterVolume = 1;
  float windMinDistance = 1;
  float windMaxDistance = 300;
  ClipId windClipID;

  bool gasPedalPressing = false;
  bool isReversing = false;
  float clipsValue = 0;

  // For a source on `holder` that carries as this sound does, between those distances.
  SourceSetup SetupOn(Object& holder, float fullWithin, float silentBeyond) const;

  AudioSource* WindNoise() const { return windNoise.Get(); }

 protected:
  void OnStart() override { StartUp(); }

  void OnDisable() override;

  virtual void StartUp();

  // Empty without a listener.
  std::optional<float> ListenerDistance() const;
  void ApplyReverb();
  void BlowWind(float speedShare, const SourceSetup& setup, Thrift thrift);

  Ref<Object> audioSources;
  LayerSource windNoise;

 private:
  Ref<AudioReverbZone> reverbZone;
};

}  // namespace qv::Dunmarrow
