#include "online/traffic_mode/traffic_mode_traffic_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

// Metres.
constexpr float kWindowBehind = 15;
constexpr float kWindowAhead = 325;
constexpr float kClearingRadius = 10;

constexpr float kFastSpeed = 200;  // km/h

TrafficModeNetworkView& Everywhere() { return *TrafficModeNetworkView::instance; }

}  // namespace

void TrafficModeTrafficController::OnUpdate() {
  if (!playerCarController || !Rooms().IsMaster()) return;
  if (!std::exchange(isInitialized, true)) Initialize();
  UpdateTrafficCars();
}

// A master who has inherited the room finds its traffic there.
void TrafficModeTrafficController::Initialize() {
  if (RoomTrafficCars().empty()) CreateTraffic();
  SetupTrafficPooling();
}

void TrafficModeTrafficController::CreateTraffic() const {
  Log::Info("Initializing Traffic Vehicles");
  std::vector<const TrafficVehicle*> round;
  for (const TrafficVehicle& kind : trafficCarsPrefabs) round.insert(round.end(), kind.frequency, &kind);
  for (int i = 0; i < maxTrafficVehicles && !round.empty(); ++i) {
    Object* car = Rooms().Spawn(round[i % round.size()]->path, {}, {}, Ownership::Room);
    if (car) Everywhere().DisableTrafficvehicle(*car);
  }
}

void TrafficModeTrafficController::SetupTrafficPooling() {
  const std::vector<QZ_TrafficCar*> cars = RoomTrafficCars();
  for (QZ_TrafficCar* car : cars) car->TakeControl();
  QZ_TrafficPooling::Instance()->_trafficCars.assign(cars.begin(), cars.end());
}

TrafficModeTrafficController::Field TrafficModeTrafficController::MeasureField() const {
  const float ownZ = playerCarController->Owner().Position().z;
  Field field{ownZ, ownZ, playerCarController->speed};
  for (const auto& other : otherPlayersCarController) {
    const float z = other->Owner().Position().z;
    field.firstCarInForntZPos = std::max(field.firstCarInForntZPos, z);
    field.lastCarBehindZPos = std::min(field.lastCarBehindZPos, z);
    field.allPlayersAverageSpeed += other->speed;
  }
  field.allPlayersAverageSpeed /= float(otherPlayersCarController.size() + 1);
  return field;
}

void TrafficModeTrafficController::UpdateTrafficCars() {
  const Field field = MeasureField();
  for (const auto& car : QZ_TrafficPooling::Instance()->_trafficCars) {
    car->playerCarSpeed = field.allPlayersAverageSpeed;
    const float z = car->Owner().Position().z;
    if (z < field.lastCarBehindZPos - kWindowBehind || z > field.firstCarInForntZPos + kWindowAhead) {
      ReAlignTrafficCar(*car, field);
    }
  }
}

void TrafficModeTrafficController::ReAlignTrafficCar(QZ_TrafficCar& vehicle, const Field& field) {
  const QZ_TrafficPooling& pool = *QZ_TrafficPooling::Instance();
  if (!vehicle.Owner().ActiveSelf()) Everywhere().EnableTrafficvehicle(vehicle.Owner());
  const int lane = Random().Range(0, int(pool.lines.size()));
  const int ahead = field.allPlayersAverageSpeed < kFastSpeed ? Random().Range(100, 300) : Random().Range(150, 400);
  pool.Place(vehicle, lane, field.firstCarInForntZPos + float(ahead));
  if (pool.CheckIfClipping(*vehicle.triggerCollider)) Everywhere().DisableTrafficvehicle(vehicle.Owner());
}

void TrafficModeTrafficController::DisableCarsNearby(Vec3 position) {
  for (QZ_TrafficCar* car : RoomTrafficCars()) {
    Object& vehicle = car->Owner();
    if (glm::distance(vehicle.Position(), position) <= kClearingRadius) Everywhere().DisableTrafficvehicle(vehicle);
  }
}

}  // namespace qv
