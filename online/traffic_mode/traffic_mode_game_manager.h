#pragma once

#include "online/traffic_mode/traffic_mode_traffic_controller.h"

namespace qv {

class NetworkView;

namespace OnlineTrafficModeV2 {

// A drive with friends through shared traffic. A player who falls behind can be put back among the others.
class TrafficModeGameManager : public OnlineHighwayGame {
 public:
  Ref<TrafficModeTrafficController> trafficController;
  Template carHolderPrefab;  // follows each other player's car
  double timeLimit = 3650;   // s: the road is not shifted back online, and would lose its precision

  static TrafficModeGameManager* Instance() { return instance; }

  void AddOtherPlayer(const NetworkView& view);
  void RemoveOtherPlayer(const NetworkView& view);
  void ResetPlayerVehiclePosition() override;

 protected:
  NEEDS_WIRING(trafficController, carHolderPrefab)
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;
  void OnVehicleLoaded() override;

 private:
  struct FrontCar {
    float z;
    int speed = 72;  // km/h
  };

  // The nearest of the others ahead, or else the first of them; alone, the player's own place.
  FrontCar FindFrontCar(float ownZ) const;
  void GoHome();

  static inline Ref<TrafficModeGameManager> instance;

  double totalTimeSpent = 0;
  bool isGoingHome = false;
};

}  // namespace OnlineTrafficModeV2

using OnlineTrafficModeV2::TrafficModeGameManager;

}  // namespace qv
