/*
 * Carries the horn, gear and boost buttons' presses to the player's car or to listeners, except
 * while the layout is being edited. The horn copies its held state to the car every frame, while
 * the others act once, when a pointer enters.
 */
#include "gameplay/controls/driving_control.h"

#include "gameplay/controls/input_controls_item.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

void DrivingControl::OnCreate() { inputControlsItem = Owner().Get<InputControlsItem>(); }

// A control with no InputControlsItem beside it never counts as being edited.
bool DrivingControl::IsBeingEdited() const { return inputControlsItem && inputControlsItem->enableCustomizationMode; }

void CarHornButton::OnUpdate() {
  CarController* car = VehicleScene::Instance().activePlayerVehicle;
  if (car && !IsBeingEdited()) car->playHorn = isPressing;
}

// A horn that was held when its screen closed would otherwise sound for ever.
void CarHornButton::OnDisable() {
  // The flag is already false when OnUpdate runs, so this extra call passes the release to the
  // car.
  if (std::exchange(isPressing, false)) OnUpdate();
}

void GearShiftingButton::OnPointerEnter(const Pointer&) {
  CarController* car = VehicleScene::Instance().activePlayerVehicle;
  if (!car || IsBeingEdited()) return;
  if (gearType == Type::GearUP) {
    car->GearShiftUp();
  } else {
    car->GearShiftDown();
  }
}

void SpeedBoostButton::OnPointerEnter(const Pointer&) {
  if (!IsBeingEdited()) onPointerEnter.Raise();
}

}  // namespace qv
