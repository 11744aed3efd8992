/*
 * Overwrites the scene's mobile inputs every frame with the buttons' values plus the joystick's
 * steering, or with zeros when touch is not the chosen controller.
 */
#include "packages/vehicle/input/mobile_inputs.h"

#include "engine/input/input.h"
#include "packages/vehicle/input/touch_joystick.h"
#include "packages/vehicle/vehicle_scene.h"
#include "packages/vehicle/vehicle_settings.h"

namespace qv {

float MobileInputs::TiltSteering() { return Input::Tilt() * VehicleSettings::Instance().gyroSensitivity; }

void MobileInputs::OnUpdate() {
  const VehicleSettings& settings = VehicleSettings::Instance();
  const bool touch = settings.controllerType == VehicleSettings::ControllerType::Mobile;
  joystickPanel->SetActive(touch && settings.mobileController == VehicleSettings::MobileController::Joystick);
  KVS_Inputs& fed = VehicleScene::Instance().mobileInputs;
  fed = touch ? inputs : KVS_Inputs{};
  // Added to the scene's copy, not to `inputs`, where it would pile up frame after frame.
  if (touch) fed.steerInput += joystick->Input().x;
}

// Otherwise the last throttle or steering would stay applied.
void MobileInputs::OnDisable() { VehicleScene::Instance().mobileInputs = {}; }

}  // namespace qv
