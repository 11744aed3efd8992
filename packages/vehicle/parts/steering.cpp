#include "packages/vehicle/parts/steering.h"

namespace qv::car_parts {
namespace {

constexpr float kGravity = Physics::kGravity;
constexpr float kUsualLock = 12;            // degrees at speed, for which the presets are tuned
constexpr float kMostCounterSteering = 50;  // degrees

// The highway assist.
constexpr float kSlowCrossing = 5.2f;  // m/s across the road at full steering
constexpr float kFastCrossing = 8;
constexpr float kFastSpeed = 85;        // m/s
constexpr float kCourseResponse = 8;    // per second
constexpr float kCrossingGrip = 0.85f;  // share of the tyres' grip that it may use

float Steer(const CarController& car) { return std::clamp(car.steerInput, -1.f, 1.f); }

// At speed a tyre slides long before the lock is reached, so the lock sets how much is asked of the tyres instead.
float Keenness(const CarController& car) {
  return std::sqrt(std::clamp(car.highspeedsteerAngle / kUsualLock, 0.f, 1.3f));
}

float RateAtFullLock(const CarController& car, const Travel& travel) {
  return travel.speed * std::tan(Radians(car.steerAngle)) / travel.wheelbase;
}

float RateAtGrip(const CarController& car, const Travel& travel, float g) {
  return g * car.stock.grip * kGravity / std::max(travel.speed, 1.f);
}

float HighwayRate(const CarController& car, const Travel& travel, const Handling& handling) {
  const float crossing = Lerp(kSlowCrossing, kFastCrossing, travel.speed / kFastSpeed) * Keenness(car);
  const float course = Steer(car) * std::min(std::atan2(crossing, travel.speed), Radians(car.steerAngle));
  const float most =
      std::min(RateAtFullLock(car, travel), RateAtGrip(car, travel, handling.sidewaysGrip * kCrossingGrip));
  return std::clamp((course - travel.course) * std::min(kCourseResponse, travel.speed / 2), -most, most);
}

float FreeRate(const CarController& car, const Travel& travel, const Handling& handling) {
  const float atLock = RateAtFullLock(car, travel);
  const float atGrip = RateAtGrip(car, travel, handling.cornering * Keenness(car));
  return Steer(car) * (car.steeringHelper ? std::min(atLock, atGrip) : atLock);
}

}  // namespace

const Turn& Steering::Plan(CarController& car, const Travel& travel, const Handling& handling) {
  car.steerAngle =
      Lerp(car.baseSteerAngle, car.highspeedsteerAngle, InverseLerp(0, car.highspeedsteerAngleAtspeed, car.speed));
  turn.rate = car.enableHighwayControls ? HighwayRate(car, travel, handling) : FreeRate(car, travel, handling);
  PlanSlide(car, travel, handling);
  return turn;
}

// A slide is begun quickly and ebbs slowly, so that it lives through a dab of the pedals or of the steering.
void Steering::PlanSlide(const CarController& car, const Travel& travel, const Handling& handling) {
  constexpr float kSwingRate = 3.5f, kEbbRate = 1.6f;  // per second
  constexpr float kSlowest = 4, kFullFrom = 11;        // m/s
  constexpr float kFullyLoose = Radians(8);
  const float provoked = std::max(car.handbrakeInput * handling.handbrakeSlide,
                                  car.engineRunning ? car.throttleInput * handling.powerSlide : 0);
  const float room = travel.forwardSpeed > 0 ? SmoothStep(kSlowest, kFullFrom, travel.speed) : 0;
  const float wanted = Radians(provoked) * Steer(car) * SmoothStep(0.15f, 0.5f, std::abs(Steer(car))) * room;
  const bool ebbing = provoked > 0 && room > 0 && wanted * turn.slide >= 0 && std::abs(wanted) < std::abs(turn.slide);
  turn.slide = Lerp(turn.slide, wanted, Approach(ebbing ? kEbbRate : kSwingRate, Clock::kStep));
  turn.looseness = SmoothStep(0, kFullyLoose, std::abs(turn.slide));

  // However strong the engine, a full slide settles at a speed that can be steered round a corner.
  constexpr float kFullSlide = Radians(28), kHeldFrom = 13, kHeldBelow = 31;  // m/s
  turn.power = 1 - InverseLerp(0, kFullSlide, std::abs(turn.slide)) * InverseLerp(kHeldFrom, kHeldBelow, travel.speed);
}

float Steering::WheelAngle(const CarController& car, const Travel& travel) const {
  constexpr float kWalk = 1, kRun = 4;  // m/s between which the assists take over from the plain wheel
  const float plain = Steer(car) * car.steerAngle;
  if (travel.forwardSpeed < kWalk) return plain / std::max(1.f, -travel.forwardSpeed / (2 * kRun));

  // The wheels point where the nose will be going, and beyond that by the slip that makes them pull it round.
  const float rate = Lerp(turn.rate, travel.yawRate, turn.looseness);
  const float tailSlip = car.applyCounterSteering ? travel.tailSlip : 0;
  const float noseCourse = std::atan(rate * travel.wheelbase / travel.forwardSpeed - std::tan(tailSlip));
  const float stiffness = car.frontLeftWheel->wheelCollider->sidewaysFriction.stiffness;
  const float tyreSlip = car.applyCounterSteering ? turn.rate * travel.speed / (kGravity * stiffness) : 0;
  const float angle = Degrees(noseCourse + tyreSlip);
  const float most = std::max(car.steerAngle, kMostCounterSteering);
  return Lerp(plain, std::clamp(angle, -most, most), InverseLerp(kWalk, kRun, travel.speed));
}

// The inner wheel turns tighter, so that neither scrubs.
void Steering::PointWheels(const CarController& car, const Travel& travel) const {
  const float tangent = std::tan(Radians(std::clamp(WheelAngle(car, travel), -60.f, 60.f)));
  const float curvature = travel.forwardSpeed > 4 ? travel.yawRate / travel.speed : tangent / travel.wheelbase;
  for (const CarWheel* wheel : {car.frontLeftWheel.Get(), car.frontRightWheel.Get()}) {
    const float inwards = curvature * wheel->Owner().LocalPosition().x;
    wheel->wheelCollider->steerAngle = Degrees(std::atan2(tangent, 1 - inwards));
  }
}

}  // namespace qv::car_parts
