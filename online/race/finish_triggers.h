#pragma once

#include "app/layers.h"
#include "engine/physics/physics.h"

namespace qv {

// Beside the finish line's trigger: tells the room when the player's own car first crosses it.
class MultiplayerRacingFinishLineController : public Component, public ContactListener {
 public:
  int kvsLayer = Layer::PlayerCar;

  void OnTriggerEnter(Collider& other) override;

 private:
  bool hasReported = false;  // the room's answer may be on its way
};

// Beside a trigger past the finish: brings every car to a halt.
class StopCarTrigger : public Component, public ContactListener {
 public:
  int KVS_Layer = Layer::PlayerCar;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
