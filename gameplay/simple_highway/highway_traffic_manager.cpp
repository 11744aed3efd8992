/*
 * Recycles a fixed pool of cars around the player: one that is hidden or has dropped behind is put
 * ahead of the leading car in the emptiest lane, and hidden again if it overlaps another. Being
 * active is what tells a car on the road from one that waits its turn. Lane choice, leader and
 * overlap test all read the pool, so it has to be filled before the first placement.
 */
#include "gameplay/simple_highway/highway_traffic_manager.h"

#include "engine/core/random.h"
#include "gameplay/simple_highway/game_controller.h"
#include "gameplay/simple_highway/highway_traffic_car.h"
#include "packages/highway/box_overlap.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

// Metres.
constexpr float kCreatedBehind = 10;
constexpr float kLeftBehind = 20;
constexpr float kPlacementRange = 150;

bool IsOnRoad(const HighwayTrafficCar& car) { return car.Owner().ActiveSelf(); }

bool SharesLane(const HighwayTrafficCar& car, const HighwayTrafficCar& other) {
  return &other != &car && IsOnRoad(other) && other.currentLine == car.currentLine;
}

}  // namespace

void HighwayTrafficManager::ReAlignTraffic(HighwayTrafficCar& car) {
  Object& object = car.Owner();
  object.SetActive(true);
  // The car is active by now and still has its old lane, so it counts itself there: with two other
  // cars in each of two lanes, one from lane 0 sees 3 against 2 and takes lane 1. LeaderOfLane
  // compares currentLine, so the new lane must be stored first.
  car.currentLine = EmptiestLane();
  const RoadLine& lane = roadLines[car.currentLine];
  car.linePosition = lane.line;
  car.isOnOppositeRoad = !lane.forwardWay;

  const Bounds leader = LeaderOfLane(car).bodyCollider->WorldBounds();
  // A leader centred at z 200 and 4 m long gives 200 + 14, so the car lands between 214 and 364.
  const float nearest = leader.Centre().z + 3.5f * leader.Size().z;
  object.SetPose({lane.line->Position().x, object.Position().y, Random().Range(nearest, nearest + kPlacementRange)},
                 car.Heading());
  car.OnReAligned();
  // A car hidden here is tried again at the next step, since DoReAlignCar accepts inactive ones.
  if (CheckIfClipping(car)) object.SetActive(false);
}

void HighwayTrafficManager::DisableClippingCars() {
  for (const HighwayTrafficCar* car : trafficCarsInPool) {
    const float back = car->bodyCollider->WorldBounds().min.z;
    const auto holdsBack = [&](const HighwayTrafficCar* other) {
      const Bounds body = other->bodyCollider->WorldBounds();
      return SharesLane(*car, *other) && back >= body.min.z + 1 && back <= body.max.z - 1;
    };
    // Hiding takes effect within the loop: SharesLane passes over inactive cars, so one that is
    // hidden no longer hides those checked after it.
    if (std::ranges::any_of(trafficCarsInPool, holdsBack)) car->Owner().SetActive(false);
  }
}

void HighwayTrafficManager::OnStart() {
  CreateTraffic();
  animateTrafficNow = true;
}

void HighwayTrafficManager::OnStep() {
  if (!animateTrafficNow) return;
  for (HighwayTrafficCar* car : trafficCarsInPool) {
    if (DoReAlignCar(*car)) ReAlignTraffic(*car);
  }
}

void HighwayTrafficManager::CreateTraffic() {
  for (const TrafficCar& kind : trafficCars) {
    for (int i = 0; i < kind.frequency; ++i) {
      Object& object = Instantiate(kind.vehicle, kForward * (PlayerZ() - kCreatedBehind));
      object.SetActive(false);
      object.name = fmt::format("[{}] Traffic Car: {}", trafficCarsInPool.size() + 1, object.name);
      const Ref car = object.Get<HighwayTrafficCar>();
      // A provisional lane, dealt in turn, which ReAlignTraffic replaces below. The remainder
      // needs at least one lane.
      car->currentLine = int(trafficCarsInPool.size() % roadLines.size());
      trafficCarsInPool.push_back(car);
    }
  }
  for (HighwayTrafficCar* car : trafficCarsInPool) ReAlignTraffic(*car);
}

bool HighwayTrafficManager::DoReAlignCar(const HighwayTrafficCar& car) const {
  return !IsOnRoad(car) || car.Owner().Position().z < PlayerZ() - kLeftBehind;
}

int HighwayTrafficManager::EmptiestLane() const {
  const auto carsIn = [&](int lane) {
    return std::ranges::count_if(
        trafficCarsInPool, [&](const HighwayTrafficCar* car) { return IsOnRoad(*car) && car->currentLine == lane; });
  };
  int emptiest = 0;
  for (int lane = 1; lane < int(roadLines.size()); ++lane) {
    // The strict comparison gives ties to the lower lane: counts of 3, 2 and 2 yield lane 1.
    if (carsIn(lane) < carsIn(emptiest)) emptiest = lane;
  }
  return emptiest;
}

// The pool's first car stands in for the leader of an empty lane.
const HighwayTrafficCar& HighwayTrafficManager::LeaderOfLane(const HighwayTrafficCar& car) const {
  const HighwayTrafficCar* leader = trafficCarsInPool.front();
  float farthest = -1;
  for (const HighwayTrafficCar* other : trafficCarsInPool) {
    if (!SharesLane(car, *other) || other->Owner().Position().z <= farthest) continue;
    farthest = other->Owner().Position().z;
    leader = other;
  }
  return *leader;
}

bool HighwayTrafficManager::CheckIfClipping(const HighwayTrafficCar& car) const {
  return std::ranges::any_of(trafficCarsInPool, [&](const HighwayTrafficCar* other) {
    return other != &car && IsOnRoad(*other) && ReachesInto(*other->triggerCollider, *car.triggerCollider);
  });
}

float HighwayTrafficManager::PlayerZ() const { return gameController->car->Owner().Position().z; }

}  // namespace qv
