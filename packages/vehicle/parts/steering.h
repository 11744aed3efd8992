#pragma once

#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/parts/handling.h"
#include "packages/vehicle/parts/travel.h"

namespace qv::car_parts {

// What the driver means by the steering, in radians to the right. The front wheels, the tyres and the ESP all work
// towards it.
struct Turn {
  float rate = 0;       // per second, of the car's path
  float slide = 0;      // by which the tail should hang out
  float looseness = 0;  // 0 to 1: how far the rear tyres have been let go for that
  float power = 1;      // the share of the engine's pull that is not spent on it
};

// Reads the steering as a turn, with the assists that are on, and points the front wheels.
class Steering {
 public:
  const Turn& Plan(CarController& car, const Travel& travel, const Handling& handling);
  void PointWheels(const CarController& car, const Travel& travel) const;

 private:
  void PlanSlide(const CarController& car, const Travel& travel, const Handling& handling);
  float WheelAngle(const CarController& car, const Travel& travel) const;

  Turn turn;
};

}  // namespace qv::car_parts
