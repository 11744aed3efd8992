#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace qv {

// Puts the player's car back on its wheels, at the nearest of an open world's respawn points.
class VehicleRespawnManager : public Component {
 public:
  std::vector<Ref<Object>> respawnPoints;
  float respawnHeightOffset = 1;  // metres

  static VehicleRespawnManager* Instance() { return Scenes::FindOnce(instance); }

  void RespawnVehicle();

 protected:
  void CheckWiring() const override { ReportUnwired("respawnPoints", !respawnPoints.empty()); }

  void OnCreate() override { instance = this; }

 private:
  static inline Ref<VehicleRespawnManager> instance;
};

}  // namespace qv
