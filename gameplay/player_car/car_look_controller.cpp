/*
 * Watches the camera's mode every update and switches the car between its inside look, for first
 * person, and its outside look, for the rest. OnStart forces one of the two onto the car, and
 * EnableInterior then acts only on a change. The mirrors are handled apart: SetupMirrors brings
 * them in line with the setting on enabling, at the start and when the setting changes.
 */
#include "gameplay/player_car/car_look_controller.h"

#include "app/settings/settings_manager.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "online/car/network_sync.h"
#include "packages/avatar/driver_avatar.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "vehicle_fx/sound/powertrain_sound.h"

namespace qv {
namespace {

// The order of the sounds matters: the second is taken for the interior one. A car with a single
// sound still gets that one tuned before the error is logged.
void TuneSounds(Object& car) {
  const auto sounds = car.GetAllInChildren<Dunmarrow::PowertrainSound>();
  if (sounds.empty()) return Log::Error("Car has no sounds!");
  sounds[0]->minDistance = 5;
  if (sounds.size() < 2) return Log::Error("Car has no interior sound!");
  sounds[1]->minDistance = 8;
  sounds[1]->masterVolume = 1;
}

}  // namespace

void CarLookController::OnEnable() {
  isCopy = KVS_NetworkSync::IsCopy(Owner());
  WhileEnabled(SettingsManager::OnMirrorsSettingsChanged, [this] { OnMirrorsSettingsChanged(); });
  SetupMirrors();
}

void CarLookController::OnStart() {
  playerCar = Owner().Get<CarController>();
  SetupDriver();
  // EnableInterior switches only the renderers of these parts, so the objects themselves have to
  // be active.
  for (const auto& part : exterior) part->SetActive(true);
  for (const auto& part : interior) part->SetActive(true);
  // The opposite of the wanted look, or EnableInterior would return early and leave the meshes as
  // they were.
  interiorEnabled = !enableInteriorOnStart;
  EnableInterior(enableInteriorOnStart);
  TuneSounds(Owner());
  SetupMirrors();
}

void CarLookController::OnUpdate() {
  if (playerCar && gearText) gearText->text = std::to_string(playerCar->currentGear + 1);
  // IsFPS asks about the one active camera, not about this car, so a copy has to be left out here.
  const bool isFPS = IsFPS() && !isCopy;
  if (driverHelmet) driverHelmet->SetActive(!isFPS && enableDriverHelmetInTPS);
  // In third person with enableDriverInTPS set, the driver is left as it is.
  if (isFPS || !enableDriverInTPS) EnableDriver(isFPS);
  EnableInterior(isFPS);
}

void CarLookController::SetupDriver() {
  if (!driverCharacter) return;
  if (!driverController) driverController = driverCharacter->GetInChildren<DriverAvatar>();
  driverHelmet = driverCharacter->Find("BodyJoint/Driver/Helmet");
  if (driverController) driverController->gearText = gearText;
}

void CarLookController::SetupMirrors() {
  if (isCopy || !SettingsManager::Instance()->settings.enableCarsMirrors) {
    if (activeMirrors) activeMirrors->Destroy();
    activeMirrors = nullptr;
    return;
  }
  // However often this is called, there is one set of mirrors.
  if (activeMirrors || pathToMirrors.empty()) return;
  if (const auto mirrors = Resources::Load<Template>(pathToMirrors)) activeMirrors = Instantiate(*mirrors, Owner());
}

void CarLookController::EnableInterior(bool enable) {
  if (enable == interiorEnabled) return;
  interiorEnabled = enable;
  for (const auto& part : exterior) EnableChildrenMeshesInParent(!enable, *part);
  for (const auto& part : interior) EnableChildrenMeshesInParent(enable, *part);
  for (const auto& part : items) EnableChildrenMeshesInParent(!enable, *part);
  for (const auto& part : objectsToDisableInInterior) part->SetActive(!enable);
  for (const auto& part : objectsToDisableInExterior) part->SetActive(enable);
}

void CarLookController::EnableDriver(bool enable) {
  if (driverCharacter) driverCharacter->SetActive(enable);
}

bool CarLookController::IsFPS() {
  const CarCamera* camera = VehicleScene::Instance().activePlayerCamera;
  return camera && camera->cameraMode == CarCamera::CameraMode::FPS;
}

void CarLookController::EnableChildrenMeshesInParent(bool enable, Object& parent) {
  for (MeshRenderer* renderer : parent.GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(enable);
}

}  // namespace qv
