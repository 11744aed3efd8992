#pragma once

#include "packages/vehicle/input/held_control.h"

namespace qv {

// A steering wheel on the screen, turned about its middle. Let go, it spins back.
class TouchSteeringWheel : public HeldControl {
 public:
  Ref<Object> rim;       // what is seen to turn
  float maxAngle = 120;  // degrees to either side
  float returnRate = 9;  // per second

  // -1 (left) to 1.
  float Input() const { return IsActiveAndEnabled() && maxAngle > 0 ? angle / maxAngle : 0; }

 protected:
  NEEDS_WIRING(rim)

  void OnEnable() override { angle = 0; }

  void OnUpdate() override;
  void OnMoved(Vec2 from, Vec2 to) override;

 private:
  float angle = 0;  // clockwise
};

}  // namespace qv
