#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace qv {

class CarController;

// One kind of the room's traffic.
struct TrafficVehicle {
  static constexpr char kPathPrefix[] = "Online Traffic/";  // of the only templates that a master may have others build

  std::string path;
  int frequency = 1;
};

// What a race and a drive in shared traffic have in common: they take a highway over from its offline handler, and put
// the player's networked car on its start slot.
class OnlineHighwayGame : public Component {
 public:
  // Templates.
  static constexpr char kMarkerSystem[] = "HUD Navigation/HUD Navigation";
  static constexpr char kPlayerMarker[] = "HUD Navigation/HUD Player";
  static constexpr char kOtherPlayerMarker[] = "HUD Navigation/HUD Other Player";

  std::vector<Ref<Object>> spawnPositions;  // the lowest actor number takes the first
  float positionResetOnYReaches = -10;

  void LoadPlayerVehicle();
  virtual void ResetPlayerVehiclePosition() = 0;

 protected:
  // Deactivates its object, and returns false, unless the player is in a room of that mode.
  bool TakeOver(bool isItsMode);

  void OnStart() override;
  void OnDisable() override;
  virtual void OnVehicleLoaded() = 0;

  void ResetFallenVehicle();

  // Puts the car there at rest, or at the start of the road if it has driven off that.
  void PutVehicleAt(Vec3 position, Quat rotation);

  Ref<CarController> activeVehicleController;
  Pose spawnPose;

 private:
  Routine SpawnAfterWait();
  void SetUpDriving(CarController& car) const;
  void AttachMarkers(Object& car);

  Ref<Object> hudIndicator;
};

}  // namespace qv
