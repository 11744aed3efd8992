/*
 * Runs the shared traffic drive: it sets the room's rates, joins the local car to the traffic
 * controller, and goes home on a disconnection or when time is up. It also puts a player who asks
 * back near the others, choosing the place from the nearest car ahead. Other players' cars are
 * passed on to the traffic controller, which needs them to spread the traffic.
 */
#include "online/traffic_mode/traffic_mode_game_manager.h"

#include "app/home/garage_screen_manager.h"
#include "app/scene_loader.h"
#include "engine/core/log.h"
#include "gameplay/run/game_play_handler.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

// Where a car is put back, in metres.
constexpr float kBehindFrontCar = 15;
constexpr float kStepAhead = 10;
// Across the road and up; the distance along it is worked out for each reset.
constexpr Vec2 kDropPoint{2, 1};

}  // namespace

void TrafficModeGameManager::OnCreate() {
  // In another mode nothing below is done, and Instance() stays null.
  if (!TakeOver(QZ_GamePlayHandler::onlineMode() == QZ_GamePlayHandler::OnlineMode::Traffic)) return;
  instance = this;
  Rooms().sendRate = 30;
  Rooms().serializationRate = 10;
  QZ_GamePlayHandler::Instance()->mode = QZ_GamePlayHandler::Mode::Endless;
}

void TrafficModeGameManager::OnEnable() {
  WhileEnabled(Rooms().onDisconnected, [this](DisconnectCause) { GoHome(); });
}

void TrafficModeGameManager::OnStart() {
  GarageScreenManager::lastGameMode() = GarageScreenManager::LastGameMode::OnlineTrafficMode;
  OnlineHighwayGame::OnStart();
}

void TrafficModeGameManager::OnVehicleLoaded() {
  // This must come before SetPlayer: with a player set, the controller's update may begin, and it
  // reaches the traffic through this component's instance.
  activeVehicleController->Owner().GetOrAdd<TrafficModeNetworkView>();
  trafficController->SetPlayer(*activeVehicleController);
  Log::Info("Online Traffic Mode Started!");
}

void TrafficModeGameManager::OnStep() {
  totalTimeSpent += Clock::kStep;
  // Once the limit is passed this is asked on every step, and GoHome acts on the first alone.
  if (totalTimeSpent > timeLimit) GoHome();
  ResetFallenVehicle();
}

void TrafficModeGameManager::OnUpdate() { QZ_GamePlayHandler::Instance()->AnimateRoads(); }

// Asked again, the loader would start again.
void TrafficModeGameManager::GoHome() {
  if (!std::exchange(isGoingHome, true)) SceneLoader::LoadScene(COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX);
}

void TrafficModeGameManager::AddOtherPlayer(const NetworkView& view) {
  trafficController->AddOtherPlayer(*view.Owner().Get<CarController>());
}

void TrafficModeGameManager::RemoveOtherPlayer(const NetworkView& view) {
  trafficController->RemoveOtherPlayer(*view.Owner().Get<CarController>());
}

TrafficModeGameManager::FrontCar TrafficModeGameManager::FindFrontCar(float ownZ) const {
  const auto& others = trafficController->OtherPlayers();
  const auto front = std::ranges::min_element(others, {}, [ownZ](const CarController* car) {
    const float gap = car->Owner().Position().z - ownZ;
    // False sorts before true, so cars ahead win over those level or behind, and then the nearest
    // wins. From 100, cars at 90, 130 and 180 give 130.
    return std::pair(gap <= 0, std::abs(gap));
  });
  // Alone, the player stands in as its own front car, at the default speed of 72 km/h.
  if (front == others.end()) return {ownZ};
  return {(*front)->Owner().Position().z, TruncateToInt((*front)->speed)};
}

void TrafficModeGameManager::ResetPlayerVehiclePosition() {
  if (!activeVehicleController) return;
  const Object& car = activeVehicleController->Owner();
  const float ownZ = car.Position().z;
  const FrontCar front = FindFrontCar(ownZ);
  // With the front car at 130, a player at 100 goes to 115, and one at 120, already within 15 m,
  // goes past it to 140. With nobody ahead, a player at 130 also goes to 140, 10 m on.
  const auto [z, reason] = ownZ < front.z - kBehindFrontCar
                               ? std::pair(front.z - kBehindFrontCar, "Behind the front car.")
                           : ownZ < front.z ? std::pair(front.z + kStepAhead, "Front car is in 15 meter distance.")
                                            : std::pair(ownZ + kStepAhead, "Car position +10.");
  Log::Info("Set player position to: {}. {}", z, reason);

  PutVehicleAt({kDropPoint, z}, {});
  // The car starts at the front car's speed, so the two keep their distance at first; 72 km/h
  // becomes 20 m/s.
  activeVehicleController->rigid->SetVelocity(kForward * float(front.speed) / kKmhPerMetreSecond);
  // The position is read after the move, so it is the new place that is cleared.
  trafficController->DisableCarsNearby(car.Position());
}

}  // namespace qv
