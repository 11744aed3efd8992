/*
 * Shows the active player vehicle's speed, gear and revs, on one dashboard with digit labels and a
 * needle and on another with a fill bar. Both fetch the vehicle from VehicleScene each frame and
 * leave the display as it was when there is none. The speed unit is read on enabling, so a changed
 * setting shows once the dashboard is enabled again.
 */
#include "gameplay/hud/dashboards.h"

#include "app/settings/settings_manager.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

namespace {

constexpr float kDialRpm = 9000;
constexpr float kMilesPerKilometre = 0.621371f;

}  // namespace

void UISpeedometerDashboard::OnEnable() {
  isMPHEnabled = SettingsManager::Instance()->LoadSettings().speedometerType == 1;
  imperialUnit->SetActive(isMPHEnabled);
  metricUnit->SetActive(!isMPHEnabled);
}

void UISpeedometerDashboard::OnUpdate() {
  const CarController* playerVehicle = VehicleScene::Instance().activePlayerVehicle;
  if (!playerVehicle) return;
  UpdateSpeed(FloorToInt(playerVehicle->speed * (isMPHEnabled ? kMilesPerKilometre : 1)));
  UpdateGear(*playerVehicle);
  UpdateRPMArrow(*playerVehicle);
}

void UISpeedometerDashboard::UpdateSpeed(int speed) {
  // Three places hold at most 999, and a negative speed would give characters below '0' in the
  // units place.
  speed = std::clamp(speed, 0, 999);
  const auto show = [&](Label& place, int worth) {
    // Fades leading zeros only: 42 shows a faded 0, then 4 and 2, while the middle 0 of 105 stays
    // plain. The units place is exempt, so a standing car still shows one plain 0.
    if (speed < worth && worth > 1) {
      place.text = fadedZero;
    } else {
      place.text = char('0' + speed / worth % 10);
    }
  };
  show(*speedText1, 100);
  show(*speedText2, 10);
  show(*speedText3, 1);
}

void UISpeedometerDashboard::UpdateGear(const CarController& playerVehicle) {
  // The order decides: a stopped engine shows P whatever the gear, and neutral wins over reverse.
  // Gears count from 0, so currentGear 0 reads as 1.
  gearText->text = !playerVehicle.engineRunning    ? "P"
                   : playerVehicle.NGear           ? "N"
                   : playerVehicle.direction == -1 ? "R"
                                                   : std::to_string(playerVehicle.currentGear + 1);
}

void UISpeedometerDashboard::UpdateRPMArrow(const CarController& playerVehicle) {
  const float share = playerVehicle.engineRPM / kDialRpm;
  RPMNeedleArrow->SetLocalRotation(Euler(Lerp(rpmNeedleRotationAt0, rpmNeedleRotationAt9, share)));
}

void UIDashboard_Manager::OnUpdate() {
  const CarController* playerCar = VehicleScene::Instance().activePlayerVehicle;
  if (!playerCar) return;
  // The bar's full scale is at least 9000. With a maximum of 7000, 4500 rpm is half the scale;
  // with 12000, it takes 6000.
  const float share = playerCar->engineRPM / std::max(playerCar->maxEngineRPM, kDialRpm);
  rpmFillImage->fillAmount = Lerp(rpmFillValueAtZero, rpmFillValueAtMax, share);
  if (rpmText) rpmText->text = FormatFixed(playerCar->engineRPM, 0);
  if (speedText) speedText->text = FormatFixed(playerCar->speed, 0);
}

}  // namespace qv
