#pragma once

#include <vector>

#include "app/ui/ui_screen.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"

namespace qv {

class CarSelectionMenu;
class GarageCamera;

// Takes the car to the workshop for as long as it is being worked on, and then back to the showroom.
class GarageAreaSwitcher : public Component {
 public:
  Ref<CarSelectionMenu> carSelectionMenu;
  Ref<GarageCamera> garageCamera;
  std::vector<Ref<Object>> garageObjects, workshopObjects;
  Ref<UIScreen> carCustomizationScreen, carUpgradingScreen;
  Ref<UIScreen> gearRatiosScreen;  // lies behind the upgrades, so it stays in the workshop
  Ref<Environment> environment;
  Atmosphere garageSkybox, workshopSkybox;
  Ref<Object> garageVehiclePosition, workshopVehiclePosition;
  Ref<Object> garageCameraTarget, workshopCameraTarget;

 protected:
  NEEDS_WIRING(carSelectionMenu, garageCamera, environment, garageVehiclePosition, workshopVehiclePosition,
               garageCameraTarget, workshopCameraTarget)

  void OnStart() override;

 private:
  void OnActiveScreenChanged(const UIScreen* screen);
  void SwitchTo(bool workshop);

  Vec3 garageCameraTargetDefPos;
  float defaultSteeringAngle = 0;
  bool isWorkshopActive = false;
};

}  // namespace qv
