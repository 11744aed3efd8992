/*
 * Reads speed and rpm from the car above every update and shows each as a rounded figure and a
 * needle pose, interpolated between the two steps around the value.
 */
#include "gameplay/player_car/vehicle_dashboard_controller.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

int VehicleDashboardController::GetRotationIndexAtStep(std::span<const DashboardPart::ArrowRotation> rotations,
                                                       int stepValue) {
  // From 1, so that Show has a step before it to interpolate from. With steps at 0, 100 and 200, a
  // value of 100 gives 1, 150 gives 2, and 900 stays at 2.
  int index = 1;
  while (index + 1 < std::ssize(rotations) && float(stepValue) > rotations[index].valueAtStep) ++index;
  return index;
}

void VehicleDashboardController::OnStart() { carController = Owner().GetInParents<CarController>(); }

void VehicleDashboardController::OnUpdate() {
  Show(speed, carController->speed);
  Show(rpm, carController->engineRPM);
}

void VehicleDashboardController::Show(const DashboardPart& part, float value) {
  if (part.text) part.text->text = fmt::format("{:02}", RoundToInt(value));
  if (value <= 0 || part.rotationSteps.size() < 2) return;
  const int index = GetRotationIndexAtStep(part.rotationSteps, TruncateToInt(value));
  const auto &from = part.rotationSteps[index - 1], &to = part.rotationSteps[index];
  const Quat rotation = Euler(Lerp(from.rotation, to.rotation, InverseLerp(from.valueAtStep, to.valueAtStep, value)));
  if (part.arrow) part.arrow->Owner().SetLocalRotation(rotation);
  if (part.arrowGO) part.arrowGO->SetLocalRotation(rotation);
}

}  // namespace qv
