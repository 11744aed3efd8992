/*
 * Copies the far distance from the settings into the camera's far clip, once on creation and again
 * on each change raised while the component is enabled.
 */
#include "gameplay/camera/camera_far_distance_controller.h"

#include "app/settings/settings_manager.h"
#include "engine/render/camera.h"

namespace qv {

void CameraFarDistanceConroller::ApplyCameraSettings() {
  thisCam->farClip = float(SettingsManager::Instance()->GetCameraFarDistance());
}

void CameraFarDistanceConroller::OnCreate() {
  if (!thisCam) thisCam = Owner().Get<Camera>();
  ApplyCameraSettings();
}

void CameraFarDistanceConroller::OnEnable() {
  WhileEnabled(SettingsManager::OnCameraDistanceChanged, [this] { ApplyCameraSettings(); });
}

}  // namespace qv
