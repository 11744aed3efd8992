#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace qv {

class CarController;
class QZ_TrafficCar;
class QZ_TrafficPooling;
class RacerAI;

// Rivals for a highway of four lanes. It lines them up when the run starts, and tells them where the traffic is open.
class AIRacersController : public Component {
 public:
  static constexpr int kLanes = 4;

  // The ways past one traffic car.
  struct RacerPath {
    std::array<std::optional<Vec3>, kLanes> openWays;  // empty where the lane is blocked
  };

  std::vector<Template> racersPrefabs;  // each with a RacerAI

  std::vector<Ref<RacerAI>> racersAIControllers;
  std::vector<RacerPath> racerPath;  // for the cars nearest to the player, the nearest first

  void UpdatePathWays();
  static bool AreCarsSideBySide(const QZ_TrafficCar& carA, const QZ_TrafficCar& carB);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void BeginRace();
  RacerPath PathPast(const QZ_TrafficCar& car) const;
  void OnPlayerPositionReset();
  void DrawPaths() const;

  Ref<CarController> playerCarController;
  Ref<QZ_TrafficPooling> trafficPooling;
  std::vector<const QZ_TrafficCar*> activeTraffic;  // of this frame; kept for its memory
  bool theRaceHasBegun = false;
};

}  // namespace qv
