/*
 * Fills a pool of hidden cars at the start, then keeps them in a window that travels with the
 * player: a car whose position falls outside it is put in a random lane further ahead. A placement
 * that overlaps another car is hidden at once. The player's object is looked up on demand, and
 * nothing moves before it is found. It also clears the road around a point and asks a nearby car
 * to change lane.
 */
#include "gameplay/traffic/traffic_pooling.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/traffic/traffic_car.h"
#include "packages/highway/box_overlap.h"

namespace qv {

namespace {

// The window around the player in which cars live, and the part of it in which they are placed.
constexpr float kWindowBehind = 15;
constexpr float kWindowAhead = 325;
constexpr int kNearestPlacement = 100;
constexpr int kNearestPlacementWhenFast = 150;
// Has to stay below kWindowAhead, or a car could be placed outside the window and moved again in
// the next frame.
constexpr int kFarthestPlacement = 300;
constexpr float kFastSpeed = 200;  // km/h

constexpr float kClearingRadius = 100;
constexpr float kHornReach = 50;

}  // namespace

void QZ_TrafficPooling::DisableCarsNearby(Vec3 position) {
  for (const auto& car : _trafficCars) {
    // A hidden car keeps its position and, while AnimateTraffic alone places cars, returns only
    // once that position leaves the window, so the cleared stretch does not refill at once.
    if (glm::distance(car->Owner().Position(), position) <= kClearingRadius) car->Owner().SetActive(false);
  }
}

void QZ_TrafficPooling::ChangeTheFrontCarLane(Vec3 playerVehiclePosition) {
  using enum QZ_TrafficCar::ChangingLines;
  QZ_TrafficCar* car = NearestCarInLane(NearestLane(playerVehiclePosition.x), playerVehiclePosition);
  if (!car || car->changingLines != Straight) return;

  const bool right = car->CanTurnRight();
  const bool left = car->CanTurnLeft();
  if (!right && !left) return;
  const bool prefersRight = car->Owner().Position().x > 0;
  // With both sides open, a car at x 3 goes right and one at x -3 goes left; with one side open,
  // it takes that. This only records the wish, which the car's FollowLane carries out without
  // waiting for its protection time.
  car->changingLines = right && (prefersRight || !left) ? Right : Left;
  Log::Info("Changing lane car: {}", car->Owner().name);
}

void QZ_TrafficPooling::RevealTrafficForIntro() {
  if (!FindReference()) return;
  for (const auto& car : _trafficCars) {
    if (!car->Owner().ActiveSelf()) ReAlignTraffic(*car);
  }
}

void QZ_TrafficPooling::Place(QZ_TrafficCar& car, int lane, float z) const {
  const Vec3 marker = lines[lane]->Position();
  const bool oncoming = QZ_GamePlayHandler::Instance()->IsOncomingSide(marker.x);
  car.currentLine = lane;
  car.Owner().SetPose({marker.x, marker.y, z}, Euler(0, oncoming ? 180 : 0, 0));
  car.Owner().SetActive(true);
  // Comes last, because the car derives its direction, speed and velocity from the pose just set.
  car.OnReAligned();
}

bool QZ_TrafficPooling::CheckIfClipping(const BoxCollider& trafficCarBound) const {
  return std::ranges::any_of(_trafficCars, [&](const QZ_TrafficCar* car) {
    // The volume belongs to a car in this list, which would otherwise clip with itself.
    return car->Owner().ActiveSelf() && !trafficCarBound.Owner().IsWithin(car->Owner()) &&
           ReachesInto(*car->triggerCollider, trafficCarBound);
  });
}

void QZ_TrafficPooling::OnStart() { CreateTraffic(); }

void QZ_TrafficPooling::OnUpdate() {
  if (FindReference() && animateNow && QZ_GamePlayHandler::Instance()->gameStarted) AnimateTraffic();
}

void QZ_TrafficPooling::CreateTraffic() {
  for (const TrafficCars& kind : trafficCars) {
    for (int i = 0; i < kind.frequence; ++i) {
      Object& car = Instantiate(kind.trafficCar);
      car.name = fmt::format("{} {}", car.name, _trafficCars.size() + 1);
      _trafficCars.emplace_back(car.Get<QZ_TrafficCar>());
      car.SetActive(false);
    }
  }
}

void QZ_TrafficPooling::AnimateTraffic() {
  const float playerZ = reference->Position().z;
  for (const auto& car : _trafficCars) {
    // Set before the placement below, which takes the car's starting speed from it.
    car->playerCarSpeed = playerCarSpeed;
    const float carZ = car->Owner().Position().z;
    // Goes by position alone, whether the car is shown or hidden. With the player at z 1000, cars
    // below 985 or above 1325 are moved.
    if (playerZ > carZ + kWindowBehind || playerZ < carZ - kWindowAhead) ReAlignTraffic(*car);
  }
}

void QZ_TrafficPooling::ReAlignTraffic(QZ_TrafficCar& car) {
  const int lane = Random().Range(0, int(lines.size()));
  const int nearest = playerCarSpeed < kFastSpeed ? kNearestPlacement : kNearestPlacementWhenFast;
  Place(car, lane, reference->Position().z + float(Random().Range(nearest, kFarthestPlacement)));
  if (CheckIfClipping(*car.triggerCollider)) car.Owner().SetActive(false);
}

bool QZ_TrafficPooling::FindReference() {
  // Looks again at each call until there is a player, and afterwards keeps the one it found.
  if (const auto* run = reference ? nullptr : QZ_GamePlayHandler::Instance()) reference = run->player;
  return reference;
}

// Ties go to the later lane.
int QZ_TrafficPooling::NearestLane(float x) const {
  const auto gapTo = [&](int lane) { return std::abs(lines[lane]->Position().x - x); };
  int nearest = 0;
  for (int lane = 1; lane < int(lines.size()); ++lane) {
    if (gapTo(lane) <= gapTo(nearest)) nearest = lane;
  }
  return nearest;
}

QZ_TrafficCar* QZ_TrafficPooling::NearestCarInLane(int lane, Vec3 position) const {
  QZ_TrafficCar* nearest = nullptr;
  float reach = kHornReach;
  for (const auto& car : _trafficCars) {
    if (!car->Owner().ActiveSelf() || car->currentLine != lane) continue;
    const float distance = glm::distance(car->Owner().Position(), position);
    if (distance <= reach) {
      // The reach shrinks to each car found, so the last one kept is the nearest; beyond 50 m
      // there is none, and the result is null.
      reach = distance;
      nearest = car;
    }
  }
  return nearest;
}

}  // namespace qv
