/*
 * Brings the driving controls in line with the saved settings when the component is enabled and
 * when the settings menu announces a new controller type. UpdateControls reads the settings once,
 * passes the gearbox choice to the buttons, the vehicle settings and each customizable item, then
 * shows the panel and picks the steering mode that go with the type.
 */
#include "gameplay/controls/input_controls_manager.h"

#include <array>

#include "app/settings/controls_settings_menu.h"
#include "app/settings/settings_manager.h"
#include "engine/core/log.h"
#include "gameplay/controls/controller_type.h"
#include "gameplay/controls/game_buttons_input_manager.h"
#include "gameplay/controls/input_controls_customization_manager.h"
#include "gameplay/controls/input_controls_item.h"
#include "packages/vehicle/vehicle_settings.h"

namespace qv {

void InputControlsManager::UpdateControls() {
  const auto& settings = SettingsManager::Instance()->LoadSettings();
  VehicleSettings::Instance().controllerType = VehicleSettings::ControllerType::Mobile;
  ApplyGearbox(settings.automaticGearboxEnabled);
  ApplyControllerType(settings.controllerTypeIndex);
}

void InputControlsManager::OnControllerTypeUpdated() {
  Log::Info("InputControlsManager: Updating Controller Type");
  UpdateControls();
}

void InputControlsManager::OnEnable() {
  WhileEnabled(ControlsSettingsMenu::OnControllerTypeUpdated, [this] { OnControllerTypeUpdated(); });
  UpdateControls();
}

void InputControlsManager::ApplyGearbox(bool automatic) {
  gameButtonsInputManager->EnableManualGears(!automatic);
  VehicleSettings::Instance().useAutomaticGear = automatic;
  for (const auto& item : inputControlsCustomizationManager->inputControlsItems) {
    // The flag has to be set before Setup, which uses it to choose the default position of an item
    // with no stored one.
    item->manualGearsEnabled = !automatic;
    item->Setup();
  }
}

void InputControlsManager::ApplyControllerType(int controlsType) {
  steeringControlsPanel->SetActive(controlsType == ControllerType::SteeringWheel);
  buttonControlsPanel->SetActive(controlsType == ControllerType::Buttons);
  autoAccelerateControlsPanel->SetActive(controlsType == ControllerType::AutoAccelerate);
  gyroscopeControlsPanel->SetActive(controlsType == ControllerType::Tilt);

  using enum VehicleSettings::MobileController;
  // Indexed by the controller type, so the order must follow that numbering. Types 1 and 2 share
  // TouchScreen.
  constexpr std::array kModeOfType{SteeringWheel, TouchScreen, TouchScreen, Gyro, Joystick};
  // The cast turns a negative type into a huge number, so -1 and 5 both fail this test and leave
  // the previous mode in place.
  if (size_t(controlsType) < kModeOfType.size())
    VehicleSettings::Instance().mobileController = kModeOfType[controlsType];
}

}  // namespace qv
