/*
 * Two drivers steer a CarController towards a point by writing its inputs. RacerAI idles until
 * StartRacing gives it a controller, then on each update aims for the nearest open way ahead and
 * drives at its set throttle. DriverAI steers for a given transform, without throttle.
 */
#include "gameplay/racers/racer_ai.h"

#include "engine/render/debug_lines.h"
#include "gameplay/racers/racers_controller.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

constexpr float kNearestTarget = 8;  // m ahead of the nose
constexpr float kOpenRoadTarget = 30;

CarController& TakeOver(Object& object, float maxSpeed) {
  CarController& car = *Ref(object.Get<CarController>());
  car.externalController = car.canControl = true;
  car.maxspeed = maxSpeed;
  return car;
}

void Drive(CarController& car, float throttle, float steer) {
  car.throttleInput = throttle;
  car.brakeInput = car.handbrakeInput = 0;
  car.steerInput = steer;
}

// The steering input that turns the wheels by that many degrees, as far as they go.
float SteeringFor(const CarController& car, float degrees) {
  // With a steerAngle of 40, 20 degrees give 0.5 and 60 are held to 1. A car that cannot steer
  // gets 0 instead of a division by zero.
  return car.steerAngle > 0 ? std::clamp(degrees / car.steerAngle, -1.f, 1.f) : 0;
}

}  // namespace

void RacerAI::StartRacing(AIRacersController& controller, Vec3 position, Vec3 velocity) {
  racersController = controller;
  targetPosition = position;
  Owner().SetPosition(position);
  Owner().SetActive(true);
  carController->rigid->SetVelocity(velocity);
}

void RacerAI::Shift(Vec3 offset) {
  Owner().SetPosition(Owner().Position() + offset);
  // The target moves along, so that the direction to it, and with it the steering, stays the same.
  targetPosition += offset;
}

void RacerAI::OnCreate() { carController = TakeOver(Owner(), maxSpeed); }

void RacerAI::OnUpdate() {
  if (!racersController) return;
  UpdateTarget();
  ControlRacer();
  DebugLines::Sphere(targetPosition, 1, {0, 0, 1});
  DebugLines::Line(frontOfTheCar->Position(), targetPosition, {0, 0, 1});
}

void RacerAI::UpdateTarget() {
  const Vec3 nose = frontOfTheCar->Position();
  float minDistance = INFINITY;
  for (const AIRacersController::RacerPath& path : racersController->racerPath) {
    for (const auto& way : path.openWays) {
      // Ahead means a greater z. With the nose at 100, a way at 105 is too near, and one at 110
      // wins over one at 130 in the same lane.
      if (!way || way->z < nose.z + kNearestTarget || glm::distance(*way, nose) >= minDistance) continue;
      minDistance = glm::distance(*way, nose);
      targetPosition = *way;
    }
  }
  // With no way to aim for it holds its line: the last target would soon be behind it, and turn it into the barrier.
  if (minDistance == INFINITY) targetPosition.z = std::max(targetPosition.z, nose.z + kOpenRoadTarget);
}

void RacerAI::ControlRacer() { Drive(*carController, throttle, CalculateSteering()); }

float RacerAI::CalculateSteering() const {
  const Vec3 direction = targetPosition - Owner().Position();
  // The angle below has no sign, so the cross product supplies it: facing +z with the target
  // towards +x gives a positive y, and so a positive input.
  const float side = glm::cross(Owner().Forward(), direction).y < 0 ? -1 : 1;
  return SteeringFor(*carController, side * AngleBetween(Owner().Forward(), direction));
}

void DriverAI::OnStart() { carController = TakeOver(Owner(), float(maxSpeed)); }

void DriverAI::OnUpdate() {
  const Vec3 target = Owner().PointToLocal(targetTransform->Position());
  // In the car's own axes, a target as far to the side as ahead is at 45 degrees.
  const float wanted = SteeringFor(*carController, Degrees(std::atan2(target.x, target.z)));
  steerInput = std::clamp(steerInput + Clock::Delta() * steeringSmoothness * wanted, -1.f, 1.f);
  Drive(*carController, 0, steerInput);
}

}  // namespace qv
