#include "tools/pilot/game_state.h"

#include "app/ui/ui_manager.h"
#include "app/ui/ui_screen.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

std::string CurrentScreen() {
  const auto* manager = VELMORAX::UISystem::UIManager::Instance();
  return manager && manager->currentActiveScreen ? manager->currentActiveScreen->Owner().name : "";
}

std::optional<GameState::Car> PlayersCar() {
  const CarController* car = VehicleScene::Instance().activePlayerVehicle;
  if (!car) return {};
  return GameState::Car{.position = car->Owner().Position(),
                        .yaw = DeltaAngle(0, EulerAngles(car->Owner().Rotation()).y),
                        .kmh = car->speed,
                        .gear = car->direction < 0 ? -1 : car->currentGear + 1,
                        .rpm = car->engineRPM};
}

std::vector<GameState::Other> OtherCars() {
  std::vector<GameState::Other> others;
  if (const auto* pool = QZ_TrafficPooling::Instance()) {
    for (const QZ_TrafficCar* car : pool->_trafficCars) {
      if (!car || !car->Owner().ActiveInHierarchy()) continue;
      const float kmh = glm::length(car->Owner().Get<Body>()->Velocity()) * kKmhPerMetreSecond;
      others.push_back({"traffic", car->Owner().Position(), kmh});
    }
  }
  return others;
}

}  // namespace

GameState ReadGameState() {
  return {Scenes::Active().BuildIndex(), CurrentScreen(), Clock::Scale(), Log::ErrorCount(), PlayersCar(), OtherCars()};
}

}  // namespace qv
