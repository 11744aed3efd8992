/*
 * Spawns the selected car, then checks it in every physics step. A car that strays gets a few
 * seconds to return before it is set straight, and one that passes the world's length is moved
 * back together with the roads, the traffic, the particles and the camera. Both may happen in the
 * same drive, as the reset keeps the car's place along the road.
 */
#include "gameplay/simple_highway/game_controller.h"

#include "app/player_vehicles_manager.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "gameplay/simple_highway/highway_traffic_car.h"
#include "gameplay/simple_highway/highway_traffic_manager.h"
#include "gameplay/simple_highway/roads_controller.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

constexpr float kWorldLength = 1000;
constexpr float kTurnedAround = 95;  // degrees
constexpr float kSecondsAstray = 3;

}  // namespace

void GameController::OnStart() {
  PlayerVehiclesManager& catalogue = *PlayerVehiclesManager::Instance();
  car = catalogue.InstantiateVehicleByID(catalogue.SelectedOrDefaultVehicle().id, carSpawnPosition->Position(),
                                         carSpawnPosition->Rotation());
  ApplySavedCustomizations(car->Owner());
  VehicleScene::Instance().RegisterPlayer(*car);
  // Set first, so that the car is already known when CreateRoads runs.
  roadsController->playerVehicle = car->Owner();
  roadsController->CreateRoads();
}

void GameController::OnStep() {
  if (!car) return;
  // The check on the handle allows one reset at a time; otherwise every step astray would start
  // another.
  if (!pendingReset.IsRunning() && isCarOutOfWay()) pendingReset = StartRoutine(ResetCarPosition());
  if (car->Owner().Position().z > kWorldLength) ResetEveryPosition();
}

bool GameController::isCarOutOfWay() const {
  const Object& body = car->Owner();
  // DeltaAngle takes the short way round, so a heading of 350 degrees counts as 10 off and not as
  // turned around.
  return std::abs(DeltaAngle(0, EulerAngles(body.Rotation()).y)) >= kTurnedAround ||
         std::abs(body.Position().x) >= roadsController->roadsWidth;
}

Routine GameController::ResetCarPosition() {
  co_await Seconds(kSecondsAstray);
  // A car that found its own way back during the wait is left alone.
  if (!isCarOutOfWay()) co_return;
  const Vec3 spawn = carSpawnPosition->Position();
  car->Transport({spawn.x, spawn.y, car->Owner().Position().z}, {});
}

// Everything moves by the same offset, so the jump does not show: a car at 1000.5 goes to 0.5 and
// one ahead at 1040 to 40. Anything new that lives in the world has to be moved here too, or it
// stays 1000 behind.
void GameController::ResetEveryPosition() {
  Log::Info("RESETING POSITIONS!");
  const Vec3 offset = -kForward * kWorldLength;
  const auto moveBack = [&](Object& object) { object.SetPosition(object.Position() + offset); };
  moveBack(car->Owner());
  for (const RoadsController::Piece& piece : roadsController->roadsInPool) moveBack(*piece.object);
  for (const HighwayTrafficCar* other : trafficManager->trafficCarsInPool) moveBack(other->Owner());
  ParticleSystem::ShiftAll(offset);
  if (CarCamera* camera = VehicleScene::Instance().activePlayerCamera) camera->Shift(offset);
}

}  // namespace qv
