#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace qv {

class CarController;

// Starts a drive in an open world: with the others if the player is in a room, and otherwise alone.
class MultiplayerSceneManager : public Component {
 public:
  std::vector<Ref<Object>> spawnPositions;

  static MultiplayerSceneManager* Instance() { return instance; }

  void InitGame();
  void LoadVehicle();
  void OnLoadHomeScreenClicked();

  void OnRestartGameClicked() { OnLoadHomeScreenClicked(); }

 protected:
  void CheckWiring() const override { ReportUnwired("spawnPositions", !spawnPositions.empty()); }

  void OnCreate() override { instance = this; }

  void OnEnable() override;
  void OnStart() override;

 private:
  Routine RejoinThenInitGame();
  CarController* SpawnSelectedCar(const Object& point) const;

  static inline Ref<MultiplayerSceneManager> instance;

  Ref<Object> activeVehicle;
  bool isOnlineGame = false;
};

}  // namespace qv
