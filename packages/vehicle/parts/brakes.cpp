#include "packages/vehicle/parts/brakes.h"

#include "packages/vehicle/parts/chassis.h"

namespace qv::car_parts {
namespace {

constexpr float kPressureRate = 12;  // of full pressure per second
constexpr float kHoldSpeed = 1.5f;   // km/h
constexpr float kHoldPressure = 0.5f;
constexpr float kHandbrake = 1.4f;  // of `brakeTorque` on each rear wheel, which locks it

}  // namespace

void Brakes::Step(const CarController& car) {
  const bool pullingAway = car.throttleInput > 0.02f && car.engineRunning && !car.NGear;
  const float hold = car.speed < kHoldSpeed && !pullingAway ? kHoldPressure : 0;
  pressure = MoveTowards(pressure, std::max(Clamp01(car.brakeInput), hold), kPressureRate * Clock::kStep);

  // Each wheel brakes by the weight on it, so that the light rear does not lock first.
  const auto claim = [&](const CarWheel* wheel) { return wheel->wheelCollider->Contact().load + car.rigid->mass / 4; };
  float claims = 0;
  for (const CarWheel* wheel : car.Wheels()) claims += claim(wheel);
  for (const CarWheel* wheel : car.Wheels()) {
    WheelCollider& tyre = *wheel->wheelCollider;
    const float handbrake = wheel->isFront ? 0 : Clamp01(car.handbrakeInput);
    // A smaller wheel has room only for smaller discs, so that it does not stop the car any sooner. A larger one keeps
    // the stock discs.
    const float size = std::min(1.f, tyre.radius / car.stockWheelRadius);
    tyre.brakeTorque = car.brakeTorque * size * (2 * pressure * claim(wheel) / claims + kHandbrake * handbrake);
    tyre.brakeSlipLimit = car.ABS && handbrake < 0.1f ? BestSlip(tyre) : INFINITY;
  }
}

}  // namespace qv::car_parts
