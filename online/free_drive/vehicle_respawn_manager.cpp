/*
 * Moves the player's car to the respawn point nearest to it in a straight line, raised by the
 * height offset.
 */
#include "online/free_drive/vehicle_respawn_manager.h"

#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

void VehicleRespawnManager::RespawnVehicle() {
  const CarController* car = VehicleScene::Instance().activePlayerVehicle;
  if (!car) return;
  const auto distance = [&](const Object* point) { return glm::distance(point->Position(), car->Owner().Position()); };
  // The list must not be empty, because the iterator is dereferenced at once.
  const Object& spawnTransform = **std::ranges::min_element(respawnPoints, {}, distance);
  VehicleScene::Instance().Transport(spawnTransform.Position() + kUp * respawnHeightOffset, spawnTransform.Rotation());
}

}  // namespace qv
