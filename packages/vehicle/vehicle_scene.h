#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "packages/vehicle/kvs_inputs.h"

namespace qv {

class Camera;
class CarCamera;
class CarController;

// The behaviour presets, by the numbers that scenes choose them with.
namespace Behavior {

enum : int { Street = 1, Drift = 2, Highway = 4 };

}  // namespace Behavior

// Which car the player drives, and through which camera. It always exists; its references empty with their scene.
class VehicleScene {
 public:
  Ref<CarController> activePlayerVehicle;
  Ref<CarCamera> activePlayerCamera;  // a car camera enters itself and its lens here
  Ref<Camera> activeMainCamera;
  KVS_Inputs mobileInputs;  // written by the on-screen controls, and cleared by them when they go

  Event<CarController&> OnPlayerChanged;

  static VehicleScene& Instance() { return Service<VehicleScene>(); }

  void RegisterPlayer(CarController& car);
  void RegisterPlayer(CarController& car, bool canControl);
  void RegisterPlayer(CarController& car, bool canControl, bool engineRunning);

  // For every car, until it is set again. An unknown number is reported and changes nothing.
  void SetBehavior(int index);

  int BehaviorIndex() const { return behaviorIndex; }

  // Puts the player's car there, at rest.
  void Transport(Vec3 position, Quat rotation);

 private:
  int behaviorIndex = Behavior::Street;
};

}  // namespace qv
