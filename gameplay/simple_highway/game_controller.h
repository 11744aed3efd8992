#pragma once

#include "engine/scene/object.h"

namespace qv {

class CarController;
class HighwayTrafficManager;
class RoadsController;

// Runs a highway that has no score and no end: it spawns the selected car, puts it back when it strays, and keeps the
// world near the origin. It must start before its traffic manager.
class GameController : public Component {
 public:
  Ref<Object> carSpawnPosition;
  Ref<RoadsController> roadsController;
  Ref<HighwayTrafficManager> trafficManager;

  Ref<CarController> car;

 protected:
  NEEDS_WIRING(carSpawnPosition, roadsController, trafficManager)
  void OnStart() override;
  void OnStep() override;

 private:
  bool isCarOutOfWay() const;
  Routine ResetCarPosition();
  void ResetEveryPosition();

  RoutineHandle pendingReset;
};

}  // namespace qv
