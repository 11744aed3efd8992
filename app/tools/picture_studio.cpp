/*
 * Keeps one car posed at the spawn position and swaps it for another on request. SpawnCar starts
 * the Replace routine, which destroys the old car, waits for the frame to end, places the new one
 * and freezes it; OnUpdate then holds its steering. `activeCarIndex` follows the car last placed,
 * and both Browse and Capture rely on it.
 */
#include "app/tools/picture_studio.h"

#include "app/player_vehicles_manager.h"
#include "gameplay/player_car/car_look_controller.h"
#include "gameplay/run/player_handler.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/screenshot/screenshot_recorder.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

// A second call in one frame takes the place of the first, or two cars would stand in each other.
void CarsImagesCapturingManager::SpawnCar(int id) {
  spawning.Stop();
  spawning = StartRoutine(Replace(id));
}

void CarsImagesCapturingManager::Capture() {
  const int id = PlayerVehiclesManager::Instance()->vehicles[activeCarIndex].id;
  if (carController) imageRecorder->Capture(carController->Owner(), fmt::format("car_{}", id));
}

void CarsImagesCapturingManager::OnStart() {
  if (instantiateCars) SpawnCar();
}

void CarsImagesCapturingManager::OnUpdate() {
  if (carController) carController->steerInput = steerAngle;
}

void CarsImagesCapturingManager::Browse(int step) {
  const std::vector<Vehicle>& vehicles = PlayerVehiclesManager::Instance()->vehicles;
  const int count = int(vehicles.size());
  // Adding the count keeps the remainder from going negative: with five cars, one step back from 0
  // is (0 - 1 + 5) % 5 = 4.
  SpawnCar(vehicles[(activeCarIndex + step + count) % count].id);
}

Routine CarsImagesCapturingManager::Replace(int id) {
  if (carController) carController->Owner().Destroy();
  co_await EndOfFrame();
  PlayerVehiclesManager& catalogue = *PlayerVehiclesManager::Instance();
  carController = catalogue.InstantiateVehicleByID(id, spawnPosition->Position(), spawnPosition->Rotation());
  // For an id that yields no car the index stays, so browsing goes on from the last car.
  if (!carController) co_return;
  activeCarIndex = catalogue.GetVehicleByID(id)->index;
  Freeze(*carController);
  ApplySavedCustomizations(carController->Owner());
}

void CarsImagesCapturingManager::Freeze(CarController& car) const {
  car.KillEngine();
  car.externalController = true;
  // Helps to hold the car in place when it is not kinematic.
  car.handbrakeInput = 1;
  car.rigid->kinematic = setCarsAsKinematic;
  if (auto* look = car.Owner().Get<CarLookController>()) look->EnableDriver(enableDriver);
  if (auto* run = car.Owner().Get<QZ_PlayerHandler>()) run->SetEnabled(false);
}

}  // namespace qv
