/*
 * Runs the offline highway: spawns the player's car once the level manager exists, then recycles
 * road in each frame and, after the start, informs the traffic and shifts the world back whenever
 * the player reaches 1900. SpawnCar fills in the car, its controller and its handler, and updates
 * stop short while there is no car. In a room, the component switches itself and the traffic pool
 * off and does not load the HUD.
 */
#include "gameplay/run/game_play_handler.h"

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "app/settings/settings_manager.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/store/prefs.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/roads/road_pooling.h"
#include "gameplay/run/player_handler.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "online/free_drive/multiplayer_scene_manager.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

namespace {

constexpr float minimumSpeed = 20;
constexpr Vec3 kWorldShift{0, 0, -QZ_GamePlayHandler::positionResetDistance};

struct ComingRun {
  QZ_GamePlayHandler::OnlineMode onlineMode = QZ_GamePlayHandler::OnlineMode::None;
};

}  // namespace

QZ_GamePlayHandler* QZ_GamePlayHandler::Instance() {
  // An open world has none, and is too large to be searched in vain every frame.
  return MultiplayerSceneManager::Instance() ? nullptr : Scenes::FindOnce(_instance);
}

QZ_GamePlayHandler::OnlineMode& QZ_GamePlayHandler::onlineMode() { return Service<ComingRun>().onlineMode; }

// The mode is kept across scene loads, so by itself it does not show that a room is still joined.
bool QZ_GamePlayHandler::IsOnlineRacing() { return onlineMode() == OnlineMode::Racing && Rooms().InRoom(); }

void QZ_GamePlayHandler::Initialize() {
  if (GamePlayLevelManager::Instance()->isLevelModeEnabled) {
    // A career level ignores the stored choices of mode and traffic.
    mode = Mode::Endless;
  } else {
    ReadChosenModes();
  }
  // Set even if no car can be spawned, so a failed spawn is not tried again in every frame.
  isInitialized = true;
  SpawnCar();
}

void QZ_GamePlayHandler::SpawnCar() {
  PlayerVehiclesManager& catalogue = *PlayerVehiclesManager::Instance();
  const Vec3 place = spawnLocation->Position();
  playerController = catalogue.InstantiateVehicleByID(catalogue.SelectedOrDefaultVehicle().id, place, {});
  if (!playerController) return;
  player = playerController->Owner();
  playerController->Transport(place, {});
  // About 11.4 along the road, so the car is already rolling when it appears.
  playerController->rigid->SetVelocity(kForward * minimumSpeed / 1.75f);
  SetUpDriving();
  ApplySavedCustomizations(*player);

  playerHandler = player->Get<QZ_PlayerHandler>();
  playerHandler->SetEnabled(true);
}

void QZ_GamePlayHandler::StartGame() { gameStarted = true; }

void QZ_GamePlayHandler::DisableTrafficVehicles() {
  for (const auto& car : trafficPooling->_trafficCars) car->Owner().SetActive(false);
  trafficPooling->SetEnabled(false);
  trafficPooling->Owner().SetActive(false);
}

void QZ_GamePlayHandler::AnimateRoads() {
  if (player) roadPooling->RecycleRoadsBehind(player->Position().z);
}

bool QZ_GamePlayHandler::IsResetDistanceReached() const { return player->Position().z >= positionResetDistance; }

void QZ_GamePlayHandler::ResetPosition(Object& object) { object.SetPosition(object.Position() + kWorldShift); }

void QZ_GamePlayHandler::OnCreate() {
  _instance = this;
  // The scale is global, and a run left from the pause screen may have set it to 0.
  Clock::SetScale(1);
  if (Rooms().InRoom()) {
    Log::Info("QZ_GamePlayHandler: The player is in a room, whose own manager runs this scene");
    SetEnabled(false);
    trafficPooling->SetEnabled(false);
    return;
  }
  Log::Info("QZ_GamePlayHandler: Loading the HUD");
  Scenes::LoadAdditive("GamePlayUI");
}

void QZ_GamePlayHandler::OnStart() { VehicleScene::Instance().SetBehavior(Behavior::Highway); }

void QZ_GamePlayHandler::OnUpdate() {
  if (!isInitialized && GamePlayLevelManager::Instance()) Initialize();
  if (!player) return;
  AnimateRoads();
  roadPooling->EnableRoadClosedSign(gameStarted);
  if (!gameStarted) return;
  InformTraffic();
  if (IsResetDistanceReached()) ShiftWorld();
}

// A stored value that names no mode leaves the scene's own.
void QZ_GamePlayHandler::ReadChosenModes() {
  // Bomb lies beyond this range, so a stored 3 leaves the mode as it was.
  const int chosenMode = Prefs::GetInt(COMMON_VARIABLES::PREFERENCES::GAME_MODE_INDEX);
  if (chosenMode >= int(Mode::TimeAttack) && chosenMode <= int(Mode::FreeMode)) mode = Mode(chosenMode);

  const int chosenTraffic = Prefs::GetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX);
  // The stored numbers run the other way from the enum, where OneWay is 0, so a cast would swap
  // them.
  if (chosenTraffic == 0) trafficMode = TrafficMode::TwoWay;
  if (chosenTraffic == 1) trafficMode = TrafficMode::OneWay;
}

void QZ_GamePlayHandler::SetUpDriving() {
  CarController& car = *playerController;
  VehicleScene::Instance().RegisterPlayer(car, true);
  car.enableHighwayControls = SettingsManager::Instance()->LoadSettings().highwayDrivingAssistanceStateEnabled;
  car.baseSteerAngle = car.steerAngle = 20;
  car.highspeedsteerAngle = 12;
  if (NeedsHeadlights()) car.lowBeamHeadLightsOn = true;
}

void QZ_GamePlayHandler::InformTraffic() {
  trafficPooling->SetPlayerCarSpeed(playerController->speed);
  if (playerController->playHorn) trafficPooling->ChangeTheFrontCarLane(player->Position());
}

// All that the player could see or hear moves together, so nothing is seen to.
void QZ_GamePlayHandler::ShiftWorld() {
  // With the player at 1903, everything moves back by 1900 and the player goes on from 3.
  for (const auto& car : trafficPooling->_trafficCars) ResetPosition(car->Owner());
  for (const auto& road : roadPooling->roads) ResetPosition(*road);
  // Must follow the road pieces, since the sign is placed by the rearmost of them.
  roadPooling->UpdateClosedRoadSignPosition();
  ResetPosition(*player);
  // Otherwise the remembered position would lie 1900 ahead of where the car now is.
  if (playerHandler->previousPosition) *playerHandler->previousPosition += kWorldShift;
  ParticleSystem::ShiftAll(kWorldShift);
  if (CarCamera* camera = VehicleScene::Instance().activePlayerCamera) camera->Shift(kWorldShift);
  // Raised last, so that listeners such as the racers' controller read positions that have already
  // moved.
  OnPositionReset.Raise();
}

}  // namespace qv
