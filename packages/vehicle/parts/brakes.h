#pragma once

#include "packages/vehicle/car_controller.h"

namespace qv::car_parts {

// The foot brake with its ABS, the handbrake, and the hold that keeps a stopped car from rolling away.
class Brakes {
 public:
  void Step(const CarController& car);

 private:
  float pressure = 0;  // follows the pedal
};

}  // namespace qv::car_parts
