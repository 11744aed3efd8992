/*
 * Passes a car's state to its sounds each frame and swaps exterior for interior sound as the
 * camera enters the cabin. The engine and motor bridges first turn the controller's own audio type
 * off. Swapping happens in the late update and needs a car camera; without one the last choice
 * stands. Only the chosen engine sound is fed, so none is before the first choice.
 */
#include "vehicle_fx/sound/bridges.h"

#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "vehicle_fx/sound/motorvoice.h"
#include "vehicle_fx/sound/voltwhirr.h"

namespace qv::Dunmarrow {
namespace {

constexpr size_t kExterior = 0, kInterior = 1;

// Without a player vehicle no car counts as another's.
bool IsAnothersCar(const CarController& car) {
  const CarController* player = VehicleScene::Instance().activePlayerVehicle;
  return player && player != &car;
}

// Whether that car is heard from its cabin: only the player's own, while the camera is in it. Empty without a car
// camera.
std::optional<bool> IsCameraInside(const CarController& car) {
  const CarCamera* camera = VehicleScene::Instance().activePlayerCamera;
  if (!camera) return std::nullopt;
  return camera->cameraMode == CarCamera::CameraMode::FPS && !IsAnothersCar(car);
}

// In reverse a negative throttle counts too: -0.4 is pressed at direction -1, but not when driving
// forwards.
bool IsGasPressed(const CarController& car, float deadZone) {
  return car.throttleInput >= deadZone || (car.direction == -1 && car.throttleInput <= -deadZone);
}

}  // namespace

void KVS_OWD2::OnStart() {
  kvs = Owner().GetInParents<CarController>();
  kvs->audioType = CarController::AudioType::Off;
  // The order found here matters: index 0 is taken as the exterior sound and 1 as the interior.
  for (Motorvoice* sound : Owner().GetAllInChildren<Motorvoice>(Search::Active)) owd2.emplace_back(sound);
}

void KVS_OWD2::OnUpdate() {
  if (currentActiveSound) Feed(*owd2[*currentActiveSound]);
}

void KVS_OWD2::OnLateUpdate() {
  if (owd2.size() == 1) currentActiveSound = kExterior;
  // While the chosen sound is disabled nothing is swapped, as that would activate an object and
  // bring a silenced engine back.
  if (owd2.size() < 2 || (currentActiveSound && !owd2[*currentActiveSound]->Enabled())) return;
  const std::optional<bool> inside = IsCameraInside(*kvs);
  if (!inside || currentActiveSound == (*inside ? kInterior : kExterior)) return;
  currentActiveSound = *inside ? kInterior : kExterior;
  owd2[kExterior]->Owner().SetActive(!*inside);
  owd2[kInterior]->Owner().SetActive(*inside);
  Feed(*owd2[*currentActiveSound]);  // or it would set in at the revs at which it was last heard
}

// The limits are passed every time, as an upgrade may be fitted after the car has started.
void KVS_OWD2::Feed(Motorvoice& sound) const {
  using enum Motorvoice::CarRole;
  // Comes before the Enabled check, so that a stopped engine's revs drop to 0 even in a disabled
  // sound.
  if (!kvs->engineRunning) sound.engineCurrentRPM = 0;
  if (!sound.Enabled()) return;
  if (kvs->engineRunning) sound.engineCurrentRPM = kvs->engineRPM;
  if (sound.carRole != Custom) sound.carRole = IsAnothersCar(*kvs) ? Opponent : Player;
  sound.maxRPMLimit = kvs->maxEngineRPM;
  sound.carMaxSpeed = kvs->maxspeed;
  sound.carCurrentSpeed = kvs->speed;
  sound.isShifting = kvs->changingGear;
  // A gear change counts as lifting the throttle.
  sound.gasPedalPressing = IsGasPressed(*kvs, gasPedalSensity) && !kvs->changingGear;
  sound.isReversing = kvs->direction == -1 && sound.enableReverseGear;
}

void KvsToWvk::OnStart() {
  kvsV3 = Owner().GetInParents<CarController>();
  kvsV3->audioType = CarController::AudioType::Off;
  wvk = Owner().Get<Voltwhirr>();
}

void KvsToWvk::OnUpdate() {
  wvk->maxTreshold = kvsV3->maxspeed;
  wvk->currentSpeed = kvsV3->speed;
  wvk->gasPedalPressing = IsGasPressed(*kvsV3, gasPedalSensity);
  wvk->isReversing = kvsV3->direction == -1;
}

void CameraControll::OnStart() { car = Owner().GetInParents<CarController>(); }

void CameraControll::OnLateUpdate() {
  const std::optional<bool> inside = IsCameraInside(*car);
  // The state is stored only when there is a camera. Empty equals neither true nor false, so the
  // first state seen sets both objects.
  if (!inside || std::exchange(wasInside, inside) == inside) return;
  exteriorSounds->SetActive(!*inside);
  interiorSounds->SetActive(*inside);
}

}  // namespace qv::Dunmarrow
