/*
 * Eases towards the car's steering input and adds the result, in degrees, to one axis of the
 * rotation the wheel had at the start.
 */
#include "gameplay/player_car/interior_steering_wheel_controller.h"

#include "engine/core/clock.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

void InteriorSteeringWheelController::OnStart() {
  carController = Owner().GetInParents<CarController>();
  SWDefaultLocalRotation = EulerAngles(Owner().LocalRotation());
}

void InteriorSteeringWheelController::OnUpdate() {
  // With the defaults an input of 1 leads to 80 * 0.35 = 28 degrees.
  steeringInput = Lerp(steeringInput, carController->inputs.steerInput * angleLimit, Clock::kStep * inputSpeed);
  Vec3 angles = SWDefaultLocalRotation;
  angles[int(axis)] += angleMultiplier * maxRotationAngle * steeringInput;
  Owner().SetLocalRotation(Euler(angles));
}

}  // namespace qv
