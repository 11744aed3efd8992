/*
 * Moves the showroom between garage and workshop as the active screen changes.
 * OnActiveScreenChanged decides which place a screen belongs to, and SwitchTo swaps sky and
 * scenery, shifts the car and sends the camera to its new target. isWorkshopActive ties them
 * together: going from one workshop screen to another switches nothing, so the car is not shifted
 * twice.
 */
#include "garage/showroom/garage_area_switcher.h"

#include "app/ui/ui_manager.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/showroom/garage_camera.h"

namespace qv {
namespace {

constexpr Vec3 kSweepFrom{-10, 0, 0};

}  // namespace

void GarageAreaSwitcher::OnStart() {
  WhileEnabled(UIManager::Instance()->activeScreenChanged, [this](UIScreen* screen) { OnActiveScreenChanged(screen); });
  garageCameraTargetDefPos = garageCameraTarget->Position();
  // Kept from the start, because SwitchTo overwrites the menu's angle with 0.
  defaultSteeringAngle = carSelectionMenu->steeringAngle;
}

void GarageAreaSwitcher::OnActiveScreenChanged(const UIScreen* screen) {
  const bool workshop = screen == carCustomizationScreen || screen == carUpgradingScreen || screen == gearRatiosScreen;
  if (workshop != isWorkshopActive) SwitchTo(workshop);
}

void GarageAreaSwitcher::SwitchTo(bool workshop) {
  isWorkshopActive = workshop;
  environment->atmosphere = workshop ? workshopSkybox : garageSkybox;
  for (Object* scenery : garageObjects) scenery->SetActive(!workshop);
  for (Object* scenery : workshopObjects) scenery->SetActive(workshop);

  // By the way between the two places, so that the car stays as it has settled on its springs.
  const Vec3 way = workshopVehiclePosition->Position() - garageVehiclePosition->Position();
  if (Object* car = carSelectionMenu->activeVehicleObject) car->SetPosition(car->Position() + (workshop ? way : -way));
  carSelectionMenu->steeringAngle = workshop ? 0 : defaultSteeringAngle;

  garageCamera->defaultTargetPosition = workshop ? workshopCameraTarget->Position() : garageCameraTargetDefPos;
  // Starts the view 10 units off along x, so a target at (0, 1, 0) is approached from (-10, 1, 0).
  // The default must be set by now, since ResetTarget glides towards it.
  garageCamera->currentTargetPosition = garageCamera->defaultTargetPosition + kSweepFrom;
  garageCamera->ResetTarget();
}

}  // namespace qv
