/*
 * Decides whether an open-world drive is online, then sets it up. The start routine first tries to
 * get back into the last stored room, and InitGame runs when that attempt is over and looks at
 * whether the player is in a room. That answer picks the last game mode and how the car is
 * spawned. LoadVehicle replaces the active car, so it can be called again during a drive.
 */
#include "online/free_drive/multiplayer_scene_manager.h"

#include "app/home/garage_screen_manager.h"
#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"
#include "gameplay/run/player_handler.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

using LastGameMode = GarageScreenManager::LastGameMode;

constexpr char kLastRoomKey[] = "LAST_ROOM_CONNECTED_NAME";
constexpr float kSteerAngle = 40;

}  // namespace

void MultiplayerSceneManager::OnEnable() {
  WhileEnabled(Rooms().onDisconnected, [this](DisconnectCause) {
    // The flag is false until InitGame has found a room, so a connection lost during the rejoin
    // attempt, or in a drive alone, does not send the player home.
    if (isOnlineGame) SceneLoader::LoadScene(COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX);
  });
}

void MultiplayerSceneManager::OnStart() { StartRoutine(RejoinThenInitGame()); }

// Whatever ends the attempt, a lost connection included, the game starts.
Routine MultiplayerSceneManager::RejoinThenInitGame() {
  const std::string lastConnectedRoom = Prefs::GetString(kLastRoomKey);
  // Without a stored name, or when the request is refused at once, there is nothing to wait for
  // and InitGame follows directly.
  if (!lastConnectedRoom.empty() && Rooms().RejoinRoom(lastConnectedRoom)) {
    co_await Until([] { return Rooms().CurrentState() != RoomClient::State::Joining; });
  }
  InitGame();
}

void MultiplayerSceneManager::InitGame() {
  isOnlineGame = Rooms().InRoom();
  GarageScreenManager::lastGameMode() = isOnlineGame ? LastGameMode::OnlineFreeMode : LastGameMode::FreeDrive;
  if (isOnlineGame) Prefs::SetString(kLastRoomKey, Rooms().CurrentRoom()->name);
  LoadVehicle();
  // The lobby stopped the queue before it loaded this scene. It runs again only after LoadVehicle,
  // so that waiting messages are handled once the player's own car has been set up.
  Rooms().isMessageQueueRunning = true;
  VehicleScene::Instance().SetBehavior(Behavior::Street);  // offline too: a highway's preset would outlast its scene
}

void MultiplayerSceneManager::LoadVehicle() {
  if (activeVehicle) activeVehicle->Destroy();
  CarController* car = SpawnSelectedCar(*Random().Pick(spawnPositions));
  // Spawning can yield no car, and then nothing below may touch it: the drive goes on without a
  // registered player.
  if (!car) return;
  activeVehicle = car->Owner();
  VehicleScene::Instance().RegisterPlayer(*car);
  car->steerAngle = car->baseSteerAngle = kSteerAngle;
  if (auto* runState = activeVehicle->Get<QZ_PlayerHandler>()) runState->SetEnabled(false);
  ApplySavedCustomizations(*activeVehicle);
}

CarController* MultiplayerSceneManager::SpawnSelectedCar(const Object& point) const {
  PlayerVehiclesManager& catalogue = *PlayerVehiclesManager::Instance();
  const Vehicle& vehicle = catalogue.SelectedOrDefaultVehicle();
  if (!Rooms().InRoom()) return catalogue.InstantiateVehicleByID(vehicle.id, point.Position(), point.Rotation());
  // In a room the car is made through the room client by its template path; alone, the catalogue
  // makes it by ID.
  const Object* car = Rooms().Spawn(vehicle.vehiclePath, point.Position(), point.Rotation());
  return car ? car->Get<CarController>() : nullptr;
}

void MultiplayerSceneManager::OnLoadHomeScreenClicked() { Rooms().LeaveRoom(); }

}  // namespace qv
