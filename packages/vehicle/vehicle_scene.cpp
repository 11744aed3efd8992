/*
 * Holds the player's current car and the behaviour preset for all cars. The longer RegisterPlayer
 * overloads set their flag on the car before passing it on to the shorter ones, so listeners to
 * OnPlayerChanged already see the new flags.
 */
#include "packages/vehicle/vehicle_scene.h"

#include "engine/core/log.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/parts/handling.h"

namespace qv {

void VehicleScene::RegisterPlayer(CarController& car) {
  // Registering the same car again raises no event, although the longer overloads have by then
  // updated its flags.
  if (activePlayerVehicle == &car) return;
  activePlayerVehicle = car;
  OnPlayerChanged.Raise(car);
}

void VehicleScene::RegisterPlayer(CarController& car, bool canControl) {
  car.canControl = canControl;
  RegisterPlayer(car);
}

void VehicleScene::RegisterPlayer(CarController& car, bool canControl, bool engineRunning) {
  car.engineRunning = engineRunning;
  RegisterPlayer(car, canControl);
}

void VehicleScene::SetBehavior(int index) {
  if (!car_parts::Handling::Find(index)) return Log::Error("[Vehicle] There is no behaviour preset {}", index);
  behaviorIndex = index;
}

void VehicleScene::Transport(Vec3 position, Quat rotation) {
  if (activePlayerVehicle) activePlayerVehicle->Transport(position, rotation);
}

}  // namespace qv
