#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace qv {

class Body;
class CarController;

struct KVS_Version {
  static constexpr std::string_view version = "V3.46";
};

class KVS_Waypoint : public Component {
 public:
  float targetSpeed = 100;  // km/h
};

// Chooses the behaviour preset when its scene starts.
class KVS_BehaviorModifier : public Component {
 public:
  int behaviorIndex = 0;

 protected:
  void OnStart() override;
};

// Makes the car camera beside it follow the car's turns.
class KVS_CameraModeModifier : public Component {
 protected:
  void OnStart() override;
};

// Makes a car that stands in the scene the player's.
class SetKVSActiveVehicle : public Component {
 public:
  Ref<CarController> carControllerV3;

 protected:
  NEEDS_WIRING(carControllerV3)
  void OnStart() override;
};

// Makes the car beside it a display piece, with its front wheels turned.
class AutoSteeringSet : public Component {
 public:
  float steeringAngle = 0;  // -1 to 1

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<CarController> carController;
};

// A maker's aid: pushes a body along as the traffic is pushed, to see what speed it settles at.
class VelocityTest : public Component {
 public:
  enum class UpdateType { EveryStep, EveryFrame };

  UpdateType updateType = UpdateType::EveryStep;
  Ref<Body> rigid;
  float speed = 0;
  float timeMultiplier = 0;

  void AdjustVelocity();

 protected:
  NEEDS_WIRING(rigid)
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;
};

}  // namespace qv
