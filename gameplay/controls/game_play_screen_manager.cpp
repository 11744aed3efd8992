/*
 * Feeds tilt steering and automatic gas to GameButtonsInputManager each frame, as the controller
 * type asks. The type and the sensitivity are read only on enabling, so a changed setting waits
 * until the next time.
 */
#include "gameplay/controls/game_play_screen_manager.h"

#include "app/settings/settings_manager.h"
#include "gameplay/controls/game_buttons_input_manager.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/input/mobile_inputs.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

void GamePlayScreenManager::OnEnable() {
  const auto& settings = SettingsManager::Instance()->LoadSettings();
  controllerIndex = settings.controllerTypeIndex;
  steeringSensitivity = 0.5f + 4.5f * GameButtonsInputManager::SensitivityShare(settings.steeringSensitivity);
}

void GamePlayScreenManager::OnUpdate() {
  const bool tilts = controllerIndex == ControllerType::Tilt;
  // Eases towards the reading to smooth out jitter: at 60 frames a second it covers half the gap
  // per frame. Other controller types drop it to 0 at once.
  gyroInput = tilts ? Lerp(gyroInput, MobileInputs::TiltSteering() * steeringSensitivity, 30 * Clock::Delta()) : 0;
  gameInputButtons->gyroInput = gyroInput;
  gameInputButtons->autoAccelerate = controllerIndex == ControllerType::AutoAccelerate && !IsBraking();
}

// By a pedal or by a key.
bool GamePlayScreenManager::IsBraking() const {
  float brake = std::max(gameInputButtons->brakeInput, gameInputButtons->handBrakeInput);
  // Without a car, only the on-screen pedals count.
  if (const CarController* car = VehicleScene::Instance().activePlayerVehicle) {
    brake = std::max({brake, car->inputs.brakeInput, car->inputs.handbrakeInput});
  }
  return brake >= 0.2f;
}

}  // namespace qv
