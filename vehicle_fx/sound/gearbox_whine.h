#pragma once

#include "packages/engine_sound/layer_steps.h"

namespace qv::Dunmarrow {

class Motorvoice;

// The whine of the gears, rising with the car's speed. It sits directly below an engine sound.
class CityCarGearboxWhine : public Component {
 public:
  float masterVolume = 1;
  std::shared_ptr<MixerGroup> audioMixer;  // empty: the engine sound's
  std::shared_ptr<AudioClip> onLoopClip;
  Curve onLoadVolCurve;  // all three over the speed as a share of the top speed
  Curve offLoadVolCurve;
  Curve pitchCurve;
  float minDistance = 2;
  float maxDistance = 70;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  void OnDisable() override { onLoop.Destroy(); }

 private:
  Ref<Motorvoice> owd2;
  LayerSource onLoop;
};

}  // namespace qv::Dunmarrow
