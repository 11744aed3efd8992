#pragma once

#include "packages/vehicle/parts/gearbox.h"

namespace qv::car_parts {

// The engine: its revs, and the torque that it sends through the gearbox to the driven wheels.
class Motor {
 public:
  static constexpr float kEfficiency = 0.85f;  // of all between the crank and the road

  // The share of its greatest torque that a stock engine gives at the red line.
  static float RedLineTorque(const CarSpec& spec);

  // N·m at the crank, held flat out until the turbo has spooled, at `revs` (the share of the gear's red line that the
  // road's speed gives) with an engine of `engineTorque` at its best.
  static float FlatOutTorque(const CarController& car, float engineTorque, float revs, bool canChangeUp);

  // What the governor leaves of the torque at that speed.
  static float Governor(float kmh, float governedSpeed);

  // `share` is how much of its torque gets through to the wheels.
  void Step(CarController& car, const Travel& travel, float share);

 private:
  // The share of its greatest torque that the engine gives at those revs, with the turbo spooled up that far (0 to 1).
  static float Output(const CarController& car, float rpm, float boost);

  void Rev(CarController& car, bool hitsLimiter);
  float Torque(const CarController& car, float revs) const;
  float Limiter(const CarController& car, float revs);
  static void ChargeLaunch(CarController& car);
  static void Drive(const CarController& car, float torque);

  float throttle = 0;    // follows the pedal
  float turboBoost = 0;  // 0 to 1
  float cutSeconds = 0;  // left of the rev limiter's cut
};

}  // namespace qv::car_parts
