#pragma once

namespace qv {

class CarController;

namespace car_parts {

// How the car is moving at the start of a step, in its own frame. Angles are in radians, positive to the right.
struct Travel {
  float forwardSpeed;  // m/s; negative backwards
  float speed;         // m/s over the ground, whichever way it points
  float yawRate;       // rad/s
  float tailSlip;      // by which the nose points to the right of where the rear axle is going
  float course;        // of its path, from the world's +z
  float wheelbase;     // m
  int groundedWheels;

  static Travel Of(const CarController& car);
};

}  // namespace car_parts
}  // namespace qv
