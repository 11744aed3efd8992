// The HUD's buttons. The course of a run is in game_scene_manager.cpp.
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/controls/game_buttons_input_manager.h"
#include "gameplay/controls/input_controls_item.h"
#include "gameplay/run/drive.h"
#include "gameplay/run/game_scene_manager.h"
#include "online/free_drive/vehicle_respawn_manager.h"
#include "online/traffic_mode/traffic_mode_game_manager.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "packages/vehicle/vehicle_settings.h"

namespace qv {

namespace {

using MobileController = VehicleSettings::MobileController;

// Of a tank of 100.
constexpr float kNitroReady = 99;
// The gap between the two marks keeps the button from flickering: it shows at 99, and a boost then
// runs until the tank is down to 5, after which the button stays hidden until 99 is reached again.
constexpr float kNitroSpent = 5;

// Of the brake pedal's travel.
constexpr float kBrakeEndsBoost = 0.7f;
// A light touch of the brake ends cruise control, while a boost needs a firm one: at a brake input
// of 0.3 cruise control goes off but a boost runs on.
constexpr float kBrakeEndsCruise = 0.1f;

void SwitchControlsTo(MobileController controller) { VehicleSettings::Instance().mobileController = controller; }

}  // namespace

// Sets the buttons for the drive at hand. It also gives the camera button back its full opacity
// and its taps, which LockCameraToInterior takes away, so a lock has to come after this call.
void GameSceneManager::SetUpButtons() {
  const Drive drive = CurrentDrive();
  ShowCameraMode();
  switchCameraButtonCanvasGroup->alpha = 1;
  switchCameraButtonCanvasGroup->interactable = true;
  respawnVehicleButton->SetActive(drive == Drive::OpenWorld || drive == Drive::OnlineTraffic);
  driftModeButton->SetActive(drive == Drive::OpenWorld || Scenes::Active().Name() == "DriftMansion");
  driftModeButtonImage->color = driftButtonDefault;
}

// Reads playerCar without a check, so the car must exist before the first call.
void GameSceneManager::UpdateCarButtons() {
  carLightsSwitchButtonImage->sprite = AreLightsOn() ? lightsOn : lightsOff;
  // Runs before nitroReady is worked out, so that a boost ending in this very update is already
  // reflected in the buttons below.
  if (useSpeedBoost) UpdateBoost();
  const bool nitroReady = playerCar->useNOS && playerCar->NoS >= kNitroReady && !useSpeedBoost;
  for (const auto& button : speedBoosterButtons) {
    const InputControlsItem* layout = button->Get<InputControlsItem>();
    button->SetActive(nitroReady || (layout && layout->enableCustomizationMode));  // to be placed, it must be seen
  }
  if (isSpeedAutoHandlerEnabled && playerCar->inputs.brakeInput > kBrakeEndsCruise) DisableSpeedAutoHandler();
}

// ---- Camera

void GameSceneManager::ChangeCamera() {
  if (auto* camera = CameraModifier::Instance()) camera->NextCameraMode();
}

// Goes straight to TPS whatever the current mode is, where ChangeCamera steps on to the next one.
// With no active camera it does nothing.
void GameSceneManager::ChangeCameraMode() {
  if (CarCamera* camera = VehicleScene::Instance().activePlayerCamera) camera->cameraMode = CarCamera::CameraMode::TPS;
}

void GameSceneManager::ShowCameraMode() {
  const auto* camera = CameraModifier::Instance();
  if (camera) switchCameraButtonModeIndexText->text = std::to_string(camera->CurrentCameraModeNumber());
}

void GameSceneManager::LockCameraToInterior() {
  switchCameraButtonCanvasGroup->alpha = 0.5f;
  switchCameraButtonCanvasGroup->interactable = false;
  if (auto* camera = CameraModifier::Instance()) camera->SetCameraMode(CameraModifier::CameraMode::Interior);
}

// Widens or narrows the view by a share of the remaining gap on each call. With a share of 0.1, a
// field of view of 60 heading for 80 goes to 62, then 63.8. The pace is tied to Clock::kStep, so
// it depends on one call per step.
void GameSceneManager::UpdateFieldOfView() {
  CarCamera& camera = *playerCamera;
  // The camera's own values are saved once, before the first change. The easing below writes into
  // the same fields, so a later save would take a half-widened view for the normal one.
  if (!cameraFieldsOfView) {
    cameraFieldsOfView = {camera.tpsMinimumFov, camera.tpsMaximumFov, camera.hoodFov, camera.wheelFov};
  }
  // Follows the inputs and not useSpeedBoost, and both must be exactly 1: a half-pressed gas pedal
  // leaves the view as it is.
  const bool boosting = gameButtonsInputManager->boostInput == 1 && gameButtonsInputManager->gasInput == 1;
  const auto ease = [&](float& fieldOfView, float boosted, float own) {
    fieldOfView = Lerp(fieldOfView, boosting ? boosted : own, Clock::kStep * cameraFovLerpTime);
  };
  ease(camera.tpsMinimumFov, cameraFOVWhileBoosting, cameraFieldsOfView->cameraTPSMinFOV);
  ease(camera.tpsMaximumFov, cameraFOVWhileBoosting, cameraFieldsOfView->cameraTPSMaxFOV);
  // The names shift by one from here: hoodFov goes with the FPS settings, and wheelFov below with
  // the Hood ones.
  ease(camera.hoodFov, cameraFOVFPSWhileBoosting, cameraFieldsOfView->cameraFPSFOV);
  ease(camera.wheelFov, cameraFOVHoodWhileBoosting, cameraFieldsOfView->cameraHoodFOV);
}

// ---- The car

bool GameSceneManager::AreLightsOn() const { return playerCar->lowBeamHeadLightsOn || playerCar->highBeamHeadLightsOn; }

void GameSceneManager::SwitchVehicleLights() {
  // The new state is worked out before either beam is written, and both get the same one. With
  // only the high beam on, AreLightsOn is true, so both go off.
  if (playerCar) playerCar->lowBeamHeadLightsOn = playerCar->highBeamHeadLightsOn = !AreLightsOn();
}

// Only asks for a boost; UpdateBoost decides in the next UpdateCarButtons. With 3 left in the tank
// the request is taken here and dropped there.
void GameSceneManager::BoostSpeed() {
  if (playerCar && playerCar->NoS > 0) useSpeedBoost = true;
}

void GameSceneManager::UpdateBoost() {
  useSpeedBoost = playerCar->NoS > kNitroSpent && playerCar->inputs.brakeInput < kBrakeEndsBoost;
  // The flag becomes 1 or 0 in both inputs. The update that ends the boost writes 0 to them once,
  // and after that this method is no longer called, so the pedals are free again.
  gameButtonsInputManager->boostInput = gameButtonsInputManager->gasInput = useSpeedBoost;
}

void GameSceneManager::ToggleSpeedAutoHandler() {
  if (!cruiseControlICI->enableCustomizationMode) SetSpeedAutoHandler(!isSpeedAutoHandlerEnabled);
}

// Without a car nothing changes, not even the flag or the button's color, so the three stay in
// agreement.
void GameSceneManager::SetSpeedAutoHandler(bool enabled) {
  if (!playerCar) return;
  playerCar->enableAutoSpeedHandler = isSpeedAutoHandlerEnabled = enabled;
  // Holds the next whole number above the current speed: 87.4 gives 88, and exactly 87 gives 88
  // too.
  if (enabled) playerCar->autoSpeedHandlerSpeed = std::floor(playerCar->speed + 1);
  speedAutoHandlerImage->color = enabled ? driftButtonActive : driftButtonDefault;
}

// Switching off selects Street, whichever behavior was set before drift mode came on.
void GameSceneManager::ToggleDriftMode() {
  isDriftModeEnabled = !isDriftModeEnabled;
  driftModeButtonImage->color = isDriftModeEnabled ? driftButtonActive : driftButtonDefault;
  VehicleScene::Instance().SetBehavior(isDriftModeEnabled ? Behavior::Drift : Behavior::Street);
}

void GameSceneManager::RespawnVehicle() {
  if (auto* openWorld = VehicleRespawnManager::Instance()) openWorld->RespawnVehicle();
  if (auto* sharedTraffic = TrafficModeGameManager::Instance()) sharedTraffic->ResetPlayerVehiclePosition();
}

// ---- The kind of controls

void GameSceneManager::SwitchControlsToSteeringWheel() { SwitchControlsTo(MobileController::SteeringWheel); }

void GameSceneManager::SwitchControlsToButtons() { SwitchControlsTo(MobileController::TouchScreen); }

void GameSceneManager::SwitchControlsToGyroscope() { SwitchControlsTo(MobileController::Gyro); }

// Leaves mobileController alone, so the touch controls chosen earlier are kept.
void GameSceneManager::SwitchToKeyboard() {
  VehicleSettings::Instance().controllerType = VehicleSettings::ControllerType::Keyboard;
}

}  // namespace qv
