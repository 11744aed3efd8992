/*
 * Puts the player's networked car on a highway and keeps it within the road. A mode calls TakeOver
 * first and can go on only if it returns true. OnStart then lets room messages through and starts
 * a short wait, after which LoadPlayerVehicle spawns the car, sets it up for driving and hands
 * over to the mode's OnVehicleLoaded. Until the car is spawned activeVehicleController is empty,
 * so code that runs each frame has to test it. Disabling the component leaves the room.
 */
#include "online/online_highway_game.h"

#include "app/player_vehicles_manager.h"
#include "app/settings/settings_manager.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "gameplay/roads/road_pooling.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/player_handler.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/markers/markers.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

constexpr float kSpawnDelay = 0.2f;  // s
constexpr float kSteerAngle = 15;
constexpr float kFromRoadsEnd = 20;  // m

}  // namespace

bool OnlineHighwayGame::TakeOver(bool isItsMode) {
  if (!isItsMode || !Rooms().InRoom()) {
    Log::Info("{}: Not in a room of this mode", Owner().name);
    SetEnabled(false);
    Owner().SetActive(false);
    return false;
  }
  VehicleScene::Instance().SetBehavior(Behavior::Highway);
  Rooms().AllowTemplates(TrafficVehicle::kPathPrefix, Ownership::Room);
  return true;
}

void OnlineHighwayGame::OnStart() {
  Rooms().isMessageQueueRunning = true;
  Scenes::LoadAdditive("GamePlayUI");
  hudIndicator = Instantiate(*Resources::Keep<Template>(kPlayerMarker));
  Instantiate(*Resources::Keep<Template>(kMarkerSystem));
  StartRoutine(SpawnAfterWait());
}

void OnlineHighwayGame::OnDisable() {
  // Asks for the client only if it still runs, since this can also be reached while services are
  // shutting down.
  if (auto* rooms = ServiceIfRunning<RoomClient>()) rooms->LeaveRoom();
}

Routine OnlineHighwayGame::SpawnAfterWait() {
  co_await Seconds(kSpawnDelay);
  LoadPlayerVehicle();
}

void OnlineHighwayGame::LoadPlayerVehicle() {
  const Room* room = Rooms().CurrentRoom();
  if (!room) return;
  // A second call replaces the car, so the old one goes first; otherwise the player would have
  // two.
  if (activeVehicleController) activeVehicleController->Owner().Destroy();
  // Indices past the last slot wrap round: with 4 slots, index 5 takes slot 1. The list must not
  // be empty, as its size is the divisor.
  const Object& slot = *spawnPositions[room->LocalPlayerIndex() % spawnPositions.size()];
  spawnPose = {slot.Position(), slot.Rotation()};
  const Vehicle& vehicle = PlayerVehiclesManager::Instance()->SelectedOrDefaultVehicle();
  Object* car = Rooms().Spawn(vehicle.vehiclePath, spawnPose.position, spawnPose.rotation);
  if (!car) return;

  activeVehicleController = car->Get<CarController>();
  if (auto* runState = car->Get<QZ_PlayerHandler>()) runState->Remove();
  ApplySavedCustomizations(*car);
  SetUpDriving(*activeVehicleController);
  QZ_GamePlayHandler::Instance()->player = car;
  AttachMarkers(*car);
  OnVehicleLoaded();
}

void OnlineHighwayGame::SetUpDriving(CarController& car) const {
  VehicleScene::Instance().RegisterPlayer(car, true, true);
  car.lowBeamHeadLightsOn = car.highBeamHeadLightsOn =
      QZ_GamePlayHandler::Instance()->dayOrNight == QZ_GamePlayHandler::DayOrNight::Night;
  car.enableHighwayControls = SettingsManager::Instance()->LoadSettings().highwayDrivingAssistanceStateEnabled;
  car.enableAutoSpeedHandler = false;
  car.steerAngle = car.baseSteerAngle = kSteerAngle;
}

void OnlineHighwayGame::AttachMarkers(Object& car) {
  if (hudIndicator) hudIndicator->SetParent(&car, Object::Keep::LocalPose);
  if (Camera* lens = VehicleScene::Instance().activeMainCamera) lens->Owner().GetOrAdd<MarkerCamera>();
}

void OnlineHighwayGame::ResetFallenVehicle() {
  const CarController* car = activeVehicleController;
  // Does nothing until the car is there. With the default limit of -10, a car at y = -10.5 is put
  // back and one at exactly -10 is not.
  if (car && car->Owner().Position().y < positionResetOnYReaches) ResetPlayerVehiclePosition();
}

void OnlineHighwayGame::PutVehicleAt(Vec3 position, Quat rotation) {
  float roadsEnd = INFINITY;
  for (const auto& piece : QZ_GamePlayHandler::Instance()->roadPooling->roads) {
    roadsEnd = std::min(roadsEnd, piece->Position().z);
  }
  // The smallest z among the pieces is where the road begins, and the car is kept a margin ahead
  // of it: with pieces at 100 and 150, a car at 90 goes to 120 and one at 130 stays.
  position.z = std::max(position.z, roadsEnd + kFromRoadsEnd);
  activeVehicleController->Transport(position, rotation);
}

}  // namespace qv
