/*
 * Reads the running game's live objects into one snapshot of plain values. Nothing is kept between
 * calls and the result holds no pointers, so it outlives the objects it came from. The other cars
 * come from the room's traffic and the copies of its players when in a room, and from the local
 * traffic pool otherwise.
 */
#include "tools/pilot/game_state.h"

#include "app/ui/ui_manager.h"
#include "app/ui/ui_screen.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "online/car/network_sync.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

// The name of the object that owns the screen, or empty if there is no manager or no active
// screen.
std::string CurrentScreen() {
  const auto* manager = VELMORAX::UISystem::UIManager::Instance();
  return manager && manager->currentActiveScreen ? manager->currentActiveScreen->Owner().name : "";
}

std::optional<GameState::Car> PlayersCar() {
  const CarController* car = VehicleScene::Instance().activePlayerVehicle;
  if (!car) return {};
  // The yaw is folded around 0, so 350 degrees becomes -10. Gears are indexed from 0, so index 0
  // reads as 1; a negative direction gives -1 whatever the index.
  return GameState::Car{.position = car->Owner().Position(),
                        .yaw = DeltaAngle(0, EulerAngles(car->Owner().Rotation()).y),
                        .kmh = car->speed,
                        .gear = car->direction < 0 ? -1 : car->currentGear + 1,
                        .rpm = car->engineRPM};
}

std::string DescribeLook(const Object& car) {
  const CarLook look = car.Get<VehicleCustomizationsController>()->Look();
  return fmt::format("paint {}, rim {}, plate {}", look.paint.bodyPartColorID.at(0), look.wheels.rimID,
                     look.plate.text);
}

std::vector<GameState::Other> OtherCars() {
  std::vector<GameState::Other> others;
  const auto addTraffic = [&](const QZ_TrafficCar& traffic) {
    const Object& car = traffic.Owner();
    if (!car.ActiveInHierarchy()) return;
    // A body's velocity is in metres a second, so 20 becomes 72 km/h. A CarController's speed
    // needs no such conversion.
    others.push_back({"traffic", car.Position(), glm::length(car.Get<Body>()->Velocity()) * kKmhPerMetreSecond});
    others.back().size = {traffic.bodyCollider->size.x, traffic.bodyCollider->size.z};
  };
  if (Rooms().InRoom()) {
    for (const QZ_TrafficCar* car : RoomTrafficCars()) addTraffic(*car);
    for (const Object* root : Scenes::Active().Roots()) {
      const auto* car = root->Get<CarController>();
      if (!car || !KVS_NetworkSync::IsCopy(*root)) continue;
      others.push_back({"player", root->Position(), car->speed, DescribeLook(*root), car->lastEmoteID});
    }
  } else if (const auto* pool = QZ_TrafficPooling::Instance()) {
    for (const QZ_TrafficCar* car : pool->_trafficCars) {
      // The pool's list may have empty entries.
      if (car) addTraffic(*car);
    }
  }
  return others;
}

}  // namespace

GameState ReadGameState() {
  return {Scenes::Active().BuildIndex(), CurrentScreen(), Clock::Scale(), Log::ErrorCount(), PlayersCar(), OtherCars()};
}

}  // namespace qv
