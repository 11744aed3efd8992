#pragma once

#include "engine/scene/object.h"

namespace qv {

class CarController;

// Turns the steering wheel inside the car above it.
class InteriorSteeringWheelController : public Component {
 public:
  enum class Axis { X, Y, Z };

  Axis axis = Axis::Z;
  float angleMultiplier = 1;
  float angleLimit = 0.35f;     // the share of the angle below that full lock reaches
  float maxRotationAngle = 80;  // degrees
  float inputSpeed = 15;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<CarController> carController;
  Vec3 SWDefaultLocalRotation;
  float steeringInput = 0;
};

}  // namespace qv
