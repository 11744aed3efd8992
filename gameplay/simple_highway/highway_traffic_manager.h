#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace qv {

class GameController;
class HighwayTrafficCar;

// The traffic of a GameController's highway: a car that falls behind goes to the head of the emptiest lane.
class HighwayTrafficManager : public Component {
 public:
  struct TrafficCar {
    Template vehicle;  // with a HighwayTrafficCar
    int frequency = 1;
  };

  struct RoadLine {
    Ref<Object> line;
    bool forwardWay = true;
  };

  Ref<GameController> gameController;
  std::vector<TrafficCar> trafficCars;
  std::vector<RoadLine> roadLines;
  bool animateTrafficNow = false;

  std::vector<Ref<HighwayTrafficCar>> trafficCarsInPool;

  void ReAlignTraffic(HighwayTrafficCar& car);

  // Hides every car whose back is inside another of its lane.
  void DisableClippingCars();

 protected:
  NEEDS_WIRING(gameController)
  void OnStart() override;
  void OnStep() override;

 private:
  void CreateTraffic();
  bool DoReAlignCar(const HighwayTrafficCar& car) const;
  int EmptiestLane() const;
  const HighwayTrafficCar& LeaderOfLane(const HighwayTrafficCar& car) const;
  bool CheckIfClipping(const HighwayTrafficCar& car) const;
  float PlayerZ() const;
};

// Marks the object that holds a scene's traffic.
class TrafficController : public Component {};

}  // namespace qv
