#include "packages/vehicle/parts/nitro.h"

namespace qv::car_parts {
namespace {

constexpr float kFull = 100;
constexpr float kEmpty = 0.5f;
constexpr float kPressed = 0.8f;
constexpr float kRefillPause = 3;    // s
constexpr float kShove = 6;          // m/s²
constexpr float kOverspeed = 1.18f;  // times the top speed, at which the shove has faded away

}  // namespace

void Nitro::Step(CarController& car) {
  const bool burning = car.useNOS && car.boostInput >= kPressed && car.throttleInput >= kPressed && car.NoS > kEmpty;
  if (!burning) {
    car.boostInput = 0;
    if (!car.useNOS || car.NoS >= kFull) return;
    pauseSeconds += Clock::kStep;
    if (pauseSeconds > kRefillPause) car.NoS = MoveTowards(car.NoS, kFull, kFull / car.NoSRestoration * Clock::kStep);
    return;
  }
  pauseSeconds = 0;
  car.NoS = MoveTowards(car.NoS, 0, kFull / car.NoSConsumption * Clock::kStep);

  // On the body rather than through the tyres, which in a fast car have no grip to spare.
  if (!car.isGrounded || !car.engineRunning || car.NGear || car.direction < 0) return;
  const float shove = kShove * InverseLerp(car.maxspeed * kOverspeed, car.maxspeed, car.speed);
  car.rigid->AddForce(car.Owner().Forward() * (shove * car.rigid->mass));
}

}  // namespace qv::car_parts
