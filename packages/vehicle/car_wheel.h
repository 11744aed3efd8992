#pragma once

#include "engine/physics/wheel_collider.h"

namespace qv {

// One corner of a car, on the object of its wheel collider. It keeps the visible wheel on the hub.
class CarWheel : public Component {
 public:
  Ref<WheelCollider> wheelCollider;
  Ref<Object> wheelModel;
  bool isFront = false;
  bool isRight = false;
  float camber = 0;  // degrees; negative leans the top inwards. A little adds grip in corners, a lot costs some
  float offset = 0;  // m towards the middle of the car

  // 1 to the right of the car, -1 to the left.
  float Side() const { return isRight ? 1 : -1; }

  // How hard the tyre is sliding, 0 to 1.
  float Skid() const;

 protected:
  NEEDS_WIRING(wheelCollider, wheelModel)
  void OnUpdate() override;

 private:
  float spinAngle = 0;  // degrees
};

}  // namespace qv
