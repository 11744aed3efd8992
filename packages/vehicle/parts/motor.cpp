#include "packages/vehicle/parts/motor.h"

namespace qv::car_parts {
namespace {

constexpr float kStep = Clock::kStep;
constexpr float kThrottleResponse = 14;  // per second
constexpr float kTurboResponse = 2.5f;
constexpr float kIdleTorque = 0.55f;  // shares of the greatest torque
constexpr float kRedLineTorque = 0.82f;
constexpr float kEngineBraking = 0.16f;
constexpr float kLaunchBonus = 0.25f;
constexpr float kGetawayRevs = 0.42f;    // share of the red line that the slipping clutch allows from rest
constexpr float kSustainedRevs = 0.96f;  // and that it leans on when it does not bounce
constexpr float kCutSeconds = 0.08f;

float TorqueCurve(bool electric, float rpm, float idle, float peak, float redLine) {
  if (electric) return std::min(1.f, peak / std::max(rpm, 1.f));
  const float below = InverseLerp(peak, idle, rpm), above = InverseLerp(peak, redLine, rpm);
  return rpm < peak ? Lerp(1.f, kIdleTorque, below * below) : Lerp(1.f, kRedLineTorque, above * above);
}

float DrivenKmh(const CarController& car) {
  float sum = 0, count = 0;
  for (const CarWheel* wheel : car.Wheels()) {
    if (!car.IsDriven(*wheel)) continue;
    sum += std::abs(wheel->wheelCollider->TreadSpeed());
    ++count;
  }
  return sum / count * kKmhPerMetreSecond;
}

// Never in top gear, or the car would shudder and stutter all the while it is flat out.
bool HitsLimiter(const CarController& car, bool runsFree, bool canChangeUp, float revs) {
  return car.useRevLimiter && !car.stock.electric && (runsFree || (canChangeUp && revs > 0.98f));
}

// Short of the red line, unless the limiter bounces it off there.
float GearedRPM(const CarController& car, float wanted, bool hitsLimiter) {
  return std::min(wanted, hitsLimiter ? car.maxEngineRPM : car.maxEngineRPM * kSustainedRevs);
}

// With the throttle held open, by the share of the red line at which the engine runs.
float Spooled(float rpmShare) { return InverseLerp(0.15f, 0.45f, rpmShare); }

// What the limiter leaves of the torque, so that the car settles at the red line rather than bouncing off it.
float Taper(float revs) { return InverseLerp(1.015f, 0.985f, revs); }

}  // namespace

float Motor::RedLineTorque(const CarSpec& spec) {
  return TorqueCurve(spec.electric, spec.maxEngineRPM, spec.minEngineRPM, spec.maxEngineTorqueAtRPM, spec.maxEngineRPM);
}

float Motor::FlatOutTorque(const CarController& car, float engineTorque, float revs, bool canChangeUp) {
  const float redLine = car.maxEngineRPM, getaway = car.stock.electric ? 0 : redLine * kGetawayRevs;
  const float rpm = GearedRPM(car, std::min(std::max(getaway, revs * redLine), redLine * 1.02f),
                              HitsLimiter(car, false, canChangeUp, revs));
  return Output(car, rpm, Spooled(rpm / redLine)) * engineTorque * Taper(revs);
}

float Motor::Governor(float kmh, float governedSpeed) {
  constexpr float kCutOver = 0.0025f;  // of the governed speed
  return InverseLerp(1, 1 - kCutOver, kmh / governedSpeed);
}

void Motor::Step(CarController& car, const Travel& travel, float share) {
  throttle = Lerp(throttle, car.engineRunning ? Clamp01(car.throttleInput) : 0, Approach(kThrottleResponse, kStep));
  turboBoost = Lerp(turboBoost, throttle * Spooled(car.engineRPM / car.maxEngineRPM), Approach(kTurboResponse, kStep));
  ChargeLaunch(car);

  // By the road's speed, not the wheels', so that wheelspin does not make the car surge.
  const float revs = travel.forwardSpeed * car.direction * kKmhPerMetreSecond / Gearbox::TopSpeed(car);
  const bool canChangeUp = car.direction > 0 && car.currentGear + 1 < std::ssize(car.gears);
  Rev(car, HitsLimiter(car, Gearbox::RunsFree(car), canChangeUp, revs));
  const float limited = Limiter(car, revs) * Governor(car.speed, car.GovernedSpeed());
  Drive(car, Torque(car, revs) * limited * share * Gearbox::Ratio(car) * kEfficiency * car.direction);
}

void Motor::ChargeLaunch(CarController& car) {
  constexpr float kChargingSeconds = 1, kSpendingSeconds = 2.5f;
  const bool held = Gearbox::RunsFree(car) && car.engineRunning && car.speed < 1;
  car.launched =
      MoveTowards(car.launched, held ? car.throttleInput : 0, kStep / (held ? kChargingSeconds : kSpendingSeconds));
}

void Motor::Rev(CarController& car, bool hitsLimiter) {
  const float idle = car.stock.electric ? 0 : car.minEngineRPM, redLine = car.maxEngineRPM;
  const float getaway = car.stock.electric ? 0 : Lerp(idle, redLine * (kGetawayRevs + car.launched / 3), throttle);
  const float geared = std::max(getaway, DrivenKmh(car) / Gearbox::TopSpeed(car) * redLine);
  const bool free = Gearbox::RunsFree(car) || !car.engineRunning;
  const float fuelled = free ? Lerp(idle, redLine * 1.05f, throttle) : std::min(geared, redLine * 1.02f);
  const float wanted = car.engineRunning ? fuelled * (cutSeconds > 0 ? 0.9f : 1) : 0;

  const float response = (free ? 0.5f : 1.6f) / std::max(car.engineInertia, 0.01f);
  car.engineRPM = GearedRPM(car, Lerp(car.engineRPM, wanted, Approach(response, kStep)), hitsLimiter);
  if (!car.engineRunning && car.engineRPM < 30) car.engineRPM = 0;
}

float Motor::Output(const CarController& car, float rpm, float boost) {
  const float pull = TorqueCurve(car.stock.electric, rpm, car.minEngineRPM, car.maxEngineTorqueAtRPM, car.maxEngineRPM);
  return car.useTurbo ? Lerp(pull * 0.85f, Lerp(pull, 1.f, 0.7f), boost) : pull;
}

float Motor::Torque(const CarController& car, float revs) const {
  const float pull = Output(car, car.engineRPM, turboBoost) * (1 + kLaunchBonus * car.launched);

  // A big engine in a low gear would stand the car on its nose at every lift of the pedal.
  const float drag = kEngineBraking * std::min(car.maxEngineTorque, car.rigid->mass / 5) * std::clamp(revs, -1.f, 1.f);
  // One that is out of the player's hands freewheels, and so keeps its speed through a rolling start.
  return Lerp(car.externalController ? 0 : -drag, pull * car.maxEngineTorque, throttle);
}

float Motor::Limiter(const CarController& car, float revs) {
  cutSeconds -= kStep;
  const bool atRedLine = throttle > 0.5f && car.engineRPM >= car.maxEngineRPM * 0.99f;
  if (atRedLine && cutSeconds < -kCutSeconds) cutSeconds = kCutSeconds;
  if (cutSeconds > 0) return 0;
  return throttle > 0.2f ? Taper(revs) : 1;
}

// Like a good differential, it sends torque to the wheels that carry the weight.
void Motor::Drive(const CarController& car, float torque) {
  const auto claim = [&](const CarWheel* wheel) {
    return car.IsDriven(*wheel) ? wheel->wheelCollider->Contact().load + car.rigid->mass : 0;
  };
  float claims = 0;
  for (const CarWheel* wheel : car.Wheels()) claims += claim(wheel);
  for (const CarWheel* wheel : car.Wheels()) wheel->wheelCollider->motorTorque = torque * claim(wheel) / claims;
}

}  // namespace qv::car_parts
