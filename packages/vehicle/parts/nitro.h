#pragma once

#include "packages/vehicle/car_controller.h"

namespace qv::car_parts {

// The nitro tank, and the shove that it gives.
class Nitro {
 public:
  void Step(CarController& car);

 private:
  float pauseSeconds = 0;
};

}  // namespace qv::car_parts
