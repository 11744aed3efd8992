#pragma once

#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/parts/travel.h"

namespace qv::car_parts {

// Finds the throttle that holds a speed.
class CruiseControl {
 public:
  float Throttle(float wantedKmh, float kmh);

 private:
  float held = 0;  // the share that it has learnt the speed takes
};

// Turns what the player asks for, by keys and on the screen, into what reaches the car.
class Driver {
 public:
  // Every frame, so that no tap of a key falls between two steps.
  void ShiftOnRequest(CarController& car);
  void Step(CarController& car, const Travel& travel);

 private:
  void HandOver(CarController& car);
  KVS_Inputs ReadControls();
  void ChooseDirection(CarController& car, const Travel& travel);
  void WorkPedals(CarController& car);

  CruiseControl cruiseControl;
  std::optional<KVS_Inputs> left;  // on the car by the last step
  float keySteering = 0;
  float secondsBrakingAtRest = 0;
  int lastGearInput = 0;
};

}  // namespace qv::car_parts
