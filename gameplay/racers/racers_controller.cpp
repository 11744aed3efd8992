/*
 * Lines rivals up beside the player when a run starts, then works out in each frame which lanes
 * are open beside the nearest traffic. The racers are created inactive and wait until the player's
 * car is there and the run has started. From then on, each update gathers the active traffic,
 * sorts it by distance and derives the ways from it, in that order. The ways are world positions,
 * so a shift of the world has them worked out anew.
 */
#include "gameplay/racers/racers_controller.h"

#include "engine/render/debug_lines.h"
#include "gameplay/racers/racer_ai.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

constexpr size_t kWatchedCars = 10;
constexpr float kWayBeyondRear = 2;  // m
constexpr float kTooTightGap = 5;
constexpr Vec3 kGridStep{-3, 0, 10};

}  // namespace

void AIRacersController::UpdatePathWays() {
  activeTraffic.clear();
  for (const QZ_TrafficCar* car : trafficPooling->_trafficCars) {
    if (car->Owner().ActiveSelf()) activeTraffic.push_back(car);
  }
  const Vec3 player = playerCarController->Owner().Position();
  std::ranges::sort(activeTraffic, {},
                    [&](const QZ_TrafficCar* car) { return glm::distance(car->Owner().Position(), player); });
  // At most ten cars get a path, but PathPast still compares each of them with the whole of the
  // active traffic.
  racerPath.clear();
  for (size_t i = 0; i < std::min(kWatchedCars, activeTraffic.size()); ++i)
    racerPath.push_back(PathPast(*activeTraffic[i]));
}

// Cars count as side by side if an end of A lies within B's length, or if the gap between them is
// 5 or less. With B from 100 to 104 and A from 107 to 111, the gap is 3, so they do.
bool AIRacersController::AreCarsSideBySide(const QZ_TrafficCar& carA, const QZ_TrafficCar& carB) {
  const float frontA = carA.vehicleFrontPoint->Position().z, rearA = carA.vehicleRearPoint->Position().z;
  const float frontB = carB.vehicleFrontPoint->Position().z, rearB = carB.vehicleRearPoint->Position().z;
  const auto besideB = [&](float z) { return z >= rearB && z <= frontB; };
  return besideB(frontA) || besideB(rearA) || std::abs(frontA - rearB) <= kTooTightGap ||
         std::abs(rearA - frontB) <= kTooTightGap;
}

void AIRacersController::OnCreate() {
  QZ_GamePlayHandler::OnPositionReset.Subscribe(*this, [this] { OnPlayerPositionReset(); });
}

void AIRacersController::OnStart() {
  for (const Template& prefab : racersPrefabs) {
    Object& racer = Instantiate(prefab);
    racer.SetActive(false);
    racersAIControllers.emplace_back(racer.Get<RacerAI>());
  }
}

void AIRacersController::OnUpdate() {
  if (!playerCarController) playerCarController = VehicleScene::Instance().activePlayerVehicle;
  if (!playerCarController) return;
  if (!theRaceHasBegun && QZ_GamePlayHandler::Instance()->gameStarted) BeginRace();
  if (!theRaceHasBegun) return;
  UpdatePathWays();
  DrawPaths();
}

void AIRacersController::BeginRace() {
  trafficPooling = QZ_TrafficPooling::Instance();
  // With the player at x = 5, z = 0, the racers stand at x = 2, z = 0, then x = -1, z = 10, then x
  // = -4, z = 20.
  Vec3 place = playerCarController->Owner().Position() + kRight * kGridStep.x;
  for (RacerAI* racer : racersAIControllers) {
    racer->StartRacing(*this, place, playerCarController->rigid->Velocity());
    place += kGridStep;
  }
  theRaceHasBegun = true;
}

AIRacersController::RacerPath AIRacersController::PathPast(const QZ_TrafficCar& car) const {
  using enum QZ_TrafficCar::ChangingLines;
  // A car alongside shuts its own lane and all beyond it.
  int leftmost = 0, rightmost = kLanes - 1;
  // For a car in lane 1 with another alongside in lane 2, rightmost falls to 1, which leaves lane
  // 0. With lane 0 taken as well, no way is left.
  for (const QZ_TrafficCar* other : activeTraffic) {
    // The lane test also passes over the car itself, which is in the list.
    if (other->currentLine == car.currentLine || !AreCarsSideBySide(car, *other)) continue;
    if (other->currentLine > car.currentLine) rightmost = std::min(rightmost, other->currentLine - 1);
    if (other->currentLine < car.currentLine) leftmost = std::max(leftmost, other->currentLine + 1);
  }
  // A car in lane 1 that is changing to the right is headed for lane 2, so both are shut. Without
  // a change this is its own lane.
  const int headedFor = car.currentLine + (car.changingLines == Right) - (car.changingLines == Left);
  const Vec3 rear = car.vehicleRearPoint->Position();
  RacerPath path;
  for (int lane = leftmost; lane <= rightmost; ++lane) {
    if (lane == car.currentLine || lane == headedFor) continue;
    path.openWays[lane] = Vec3(trafficPooling->lines.at(lane)->Position().x, rear.y, rear.z + kWayBeyondRear);
  }
  return path;
}

void AIRacersController::OnPlayerPositionReset() {
  // The handler's shift moves traffic, road and player but not the racers, so they follow here by
  // the same distance.
  for (RacerAI* racer : racersAIControllers) racer->Shift(-kForward * QZ_GamePlayHandler::positionResetDistance);
  if (theRaceHasBegun) UpdatePathWays();
}

void AIRacersController::DrawPaths() const {
  for (size_t i = 0; i < racerPath.size(); ++i) {
    for (const auto& way : racerPath[i].openWays) {
      if (!way) continue;
      DebugLines::Sphere(*way, 0.5f, {0, 1, 0});
      if (i + 1 == racerPath.size()) continue;
      for (const auto& next : racerPath[i + 1].openWays) {
        if (next) DebugLines::Line(*way, *next, {1, 1, 0});
      }
    }
  }
}

}  // namespace qv
