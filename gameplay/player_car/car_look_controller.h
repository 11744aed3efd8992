#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

class CarController;
class DriverAvatar;
class Label;

// Gives a car its inside or its outside look, by the camera's view, and its mirrors, by the settings.
class CarLookController : public Component {
 public:
  std::string pathToMirrors;  // of a Template; empty for a car without mirrors
  Ref<Label> gearText;
  Ref<Object> driverCharacter;
  bool enableDriverInTPS = true;
  bool enableDriverHelmetInTPS = true;
  bool enableInteriorOnStart = false;

  // Of these three only the meshes are switched. Items show from outside.
  std::vector<Ref<Object>> exterior, interior, items;
  std::vector<Ref<Object>> objectsToDisableInInterior, objectsToDisableInExterior;

  void SetupMirrors();
  void SetupDriver();
  void EnableInterior(bool enable);
  void EnableDriver(bool enable);

  bool InteriorEnabled() const { return interiorEnabled; }

  static bool IsFPS();
  static void EnableChildrenMeshesInParent(bool enable, Object& parent);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnMirrorsSettingsChanged() { SetupMirrors(); }

  Ref<CarController> playerCar;
  Ref<Object> driverHelmet;
  Ref<DriverAvatar> driverController;
  Ref<Object> activeMirrors;
  bool interiorEnabled = false;
  bool isCopy = false;  // another player's car is only ever seen from outside
};

// Marks a car for recording.
class CarsRecordingController : public Component {};

}  // namespace qv
