/*
 * Copies the maximum steering angle from the settings to the touch wheel on enabling, so a later
 * change waits for the next enabling.
 */
#include "gameplay/controls/steering_wheel_settings_manager.h"

#include "app/settings/settings_manager.h"
#include "packages/vehicle/input/touch_steering_wheel.h"

namespace qv {

void SteeringWheelSettingsManager::OnEnable() {
  if (!kvsSteeringWheelController) kvsSteeringWheelController = Owner().Get<TouchSteeringWheel>();
  kvsSteeringWheelController->maxAngle = SettingsManager::Instance()->LoadSettings().steeringWheelMaxAngle;
}

}  // namespace qv
