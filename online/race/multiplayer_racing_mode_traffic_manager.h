#pragma once

#include "online/online_highway_game.h"

namespace qv {

// The master strews a race's road with the room's traffic, once.
class MultiplayerRacingModeTrafficManager : public Component {
 public:
  float minSpawnPos = 300;  // z
  float maxSpawnPos = 3500;
  int trafficFrequencyMultiplier = 3;
  std::vector<TrafficVehicle> trafficVehicles;

  void Initialize();

  // On this device only.
  void DisableTraffic();

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  std::vector<Vec3> ShuffledPositions() const;
  void KeepTrafficMoving();
};

}  // namespace qv
