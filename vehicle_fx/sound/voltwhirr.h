#pragma once

#include <array>

#include "vehicle_fx/sound/powertrain_sound.h"

namespace qv::Dunmarrow {

// An electric motor as heard from one seat. It follows the car's speed, as it has no gears.
class Voltwhirr : public PowertrainSound {
 public:
  enum class LayerSetup { Simple, Dynamic };  // one layer, or three
  enum class AutomaticAudioListener { Automatically, Manually };

  float currentSpeed = 0;
  float maxTreshold = 200;  // the speed at which the clips value reaches 1
  AutomaticAudioListener automaticAudioListener = AutomaticAudioListener::Automatically;

  LayerSetup layerSetup = LayerSetup::Simple;
  std::array<EngineLayer, 3> layers;
  Curve onLoadVolume{{0, 0}, {1, 1}};
  Curve offLoadVolume{{0, 0}, {1, 1}};

  bool hasIdleSound = false;
  std::shared_ptr<AudioClip> idleClip;
  Curve volumeCurveIdle;
  Curve pitchCurveIdle;
  ClipId idleClipID;

  bool hasStaticSound = false;  // a whine whose pitch stays put
  std::shared_ptr<AudioClip> engineOnStaticClip;
  std::shared_ptr<AudioClip> engineOffStaticClip;
  Curve volumeCurveStatic;
  ClipId staticClipID;

  const LayerPair& SourcesOf(size_t layer) const { return layerSources[layer]; }

 protected:
  void OnUpdate() override;
  void OnDisable() override;
  void StartUp() override;

 private:
  void FindListener();
  void PlayLayers(const SourceSetup& setup, Thrift thrift);
  void PlayIdle(const SourceSetup& setup, Thrift thrift);
  void PlayStatic(const SourceSetup& setup, Thrift thrift);

  float gasPedalValue = 0;
  std::array<LayerPair, 3> layerSources;
  LayerPair staticSources;
  LayerSource idle;
};

}  // namespace qv::Dunmarrow
