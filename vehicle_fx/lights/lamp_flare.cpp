/*
 * Copies a parent light's colour and intensity to a lens flare at each step, dimmed with the
 * distance to the main camera; without a light, flare or camera it leaves the flare as it was.
 */
#include "vehicle_fx/lights/lamp_flare.h"

#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"

namespace qv {
namespace {

constexpr float kFadeDistance = 200;  // m
constexpr float kFullIntensity = 5;

}  // namespace

void QZ_LensFlare::OnCreate() {
  parentLight = Owner().GetInParents<Light>();
  flare = Owner().Get<LensFlare>();
}

void QZ_LensFlare::OnStep() {
  const Camera* camera = Camera::Main();
  if (!parentLight || !flare || !camera) return;
  // 1 at the camera, 0.75 at 50 m and 0 at 200 m.
  const float flareBrightness =
      InverseLerp(kFadeDistance, 0, glm::distance(camera->Owner().Position(), Owner().Position()));
  flare->color = parentLight->color;
  flare->brightness = parentLight->intensity / kFullIntensity * flareBrightness;
}

}  // namespace qv
