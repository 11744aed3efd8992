/*
 * Keeps traffic around all the players of a room from a fixed set of shared cars. The master alone
 * makes and moves them: each update measures where the drivers are, and a car outside every
 * driver's window is put ahead of the driver who has fewest. Guests follow, except that they may
 * hide cars near themselves for a moment. A new master takes over the cars it finds instead of
 * making more.
 */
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

constexpr float kClearedFor = 3;   // s that a guest keeps the cars that it cleared for itself out of sight
constexpr float kFastSpeed = 200;  // km/h

// Needs the local player's car to exist with its network view, which a set playerCarController
// stands for in OnUpdate.
TrafficModeNetworkView& Everywhere() { return *TrafficModeNetworkView::instance; }

}  // namespace

void TrafficModeTrafficController::OnUpdate() {
  if (!playerCarController || !Rooms().IsMaster()) return;
  // Done on the first update as master, which may come long after the start if the room is
  // inherited.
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
  // Each kind is entered as often as its frequency, and the loop below goes round the list:
  // frequencies 2 and 1 give A, A, B, A, A, B. If all are zero the list is empty and nothing is
  // made.
  for (const TrafficVehicle& kind : trafficCarsPrefabs) round.insert(round.end(), kind.frequency, &kind);
  for (int i = 0; i < maxTrafficVehicles && !round.empty(); ++i) {
    Object* car = Rooms().Spawn(round[i % round.size()]->path, {}, {}, Ownership::Room);
    // New cars start out hidden, on every device, until they are given a place.
    if (car) Everywhere().DisableTrafficvehicle(*car);
  }
}

void TrafficModeTrafficController::SetupTrafficPooling() {
  const std::vector<QZ_TrafficCar*> cars = RoomTrafficCars();
  // The room may have had another master, so control is taken before the cars enter the pool that
  // this device moves.
  for (QZ_TrafficCar* car : cars) car->TakeControl();
  QZ_TrafficPooling::Instance()->_trafficCars.assign(cars.begin(), cars.end());
}

bool TrafficModeTrafficController::Field::Covers(float z) const {
  // A driver at 1000 covers 985 to 1325, both ends included.
  return std::ranges::any_of(drivers,
                             [z](float driver) { return z >= driver - kWindowBehind && z <= driver + kWindowAhead; });
}

TrafficModeTrafficController::Field TrafficModeTrafficController::MeasureField() const {
  // The local player is always counted, so the average below never divides by zero.
  std::vector<float> everyone{playerCarController->Owner().Position().z};
  float speeds = playerCarController->speed;
  for (const auto& other : otherPlayersCarController) {
    everyone.push_back(other->Owner().Position().z);
    speeds += other->speed;
  }
  Field field{{}, speeds / float(everyone.size())};
  // While a driver is within the first 15 m, its window takes in z 0 and would hold a hidden car
  // standing there. Once somebody is past that, only such drivers count, and the car is free to be
  // placed. The speeds of all still go into the average.
  std::ranges::copy_if(everyone, std::back_inserter(field.drivers), [](float z) { return z > kWindowBehind; });
  // With nobody that far yet, everyone counts, so the list is never empty and LeastServedDriver
  // has one to return.
  if (field.drivers.empty()) field.drivers = std::move(everyone);
  return field;
}

void TrafficModeTrafficController::UpdateTrafficCars() {
  const Field field = MeasureField();
  for (const auto& car : QZ_TrafficPooling::Instance()->_trafficCars) {
    car->playerCarSpeed = field.allPlayersAverageSpeed;
    // Cars are moved one at a time and counted afresh for each, so one just placed already weighs
    // in the choice for the next.
    if (!field.Covers(car->Owner().Position().z)) ReAlignTrafficCar(*car, field);
  }
}

// The frontmost of those with the fewest cars on the road ahead of them.
float TrafficModeTrafficController::LeastServedDriver(const Field& field) const {
  const auto carsAhead = [](float driver) {
    return std::ranges::count_if(QZ_TrafficPooling::Instance()->_trafficCars, [driver](const auto& car) {
      const float gap = car->Owner().Position().z - driver;
      return car->Owner().ActiveSelf() && gap > 0 && gap <= kWindowAhead;
    });
  };
  // Equal counts are settled by the negated position: with three cars ahead of both 500 and 900,
  // 900 is chosen; with two ahead of 500, it is 500.
  return *std::ranges::min_element(field.drivers, {},
                                   [&](float driver) { return std::pair(carsAhead(driver), -driver); });
}

void TrafficModeTrafficController::ReAlignTrafficCar(QZ_TrafficCar& vehicle, const Field& field) {
  const QZ_TrafficPooling& pool = *QZ_TrafficPooling::Instance();
  const float driver = LeastServedDriver(field);
  // Announced only for a hidden car, which spares a call for each one that is merely moved.
  if (!vehicle.Owner().ActiveSelf()) Everywhere().EnableTrafficvehicle(vehicle.Owner());
  const int lane = Random().Range(0, int(pool.lines.size()));
  // At 200 km/h, about 56 m/s, a car 100 m ahead is reached in under two seconds, so a fast field
  // has its traffic placed from 150 m on.
  const int ahead = field.allPlayersAverageSpeed < kFastSpeed ? Random().Range(100, 300) : Random().Range(150, 400);
  pool.Place(vehicle, lane, driver + float(ahead));
  // A car that landed in another is hidden for everyone and stays there until no window covers it,
  // when it is tried again.
  if (pool.CheckIfClipping(*vehicle.triggerCollider)) Everywhere().DisableTrafficvehicle(vehicle.Owner());
}

void TrafficModeTrafficController::DisableCarsNearby(Vec3 position) {
  for (QZ_TrafficCar* car : RoomTrafficCars()) {
    Object& vehicle = car->Owner();
    if (glm::distance(vehicle.Position(), position) > kClearingRadius) continue;
    if (Rooms().IsMaster()) {
      Everywhere().DisableTrafficvehicle(vehicle);
    } else if (vehicle.ActiveSelf()) {
      vehicle.SetActive(false);
      clearedHere.emplace_back(vehicle);
      StartRoutine(ShowAgainLater(vehicle));
    }
  }
}

// By then the player has driven on. Had the master hidden it meanwhile, it would stand still where it was seen last.
Routine TrafficModeTrafficController::ShowAgainLater(Ref<Object> vehicle) {
  co_await Seconds(kClearedFor);
  // The car may have been destroyed during the wait, and it is shown only if it is still on the
  // list of those cleared here.
  if (vehicle && std::erase(clearedHere, vehicle.Get()) > 0) vehicle->SetActive(true);
}

}  // namespace qv
