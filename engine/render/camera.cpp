/*
 * Picks the screen's camera from a roster of the enabled ones, and turns a camera's settings into
 * a view, through which world points are projected to window pixels.
 */
#include "engine/render/camera.h"

#include "engine/host/application.h"
#include "engine/render/roster.h"

namespace qv {

Camera* Camera::Main() {
  const auto cameras = Roster<Camera>::Members();
  const auto last = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->target; });
  return last == cameras.rend() ? nullptr : *last;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  constexpr float kLeastDepth = 1e-6f;
  const View view = ViewAt(App().screenSize);
  const Vec4 clip = view.viewProjection * Vec4(view.Relative(point), 1);
  // Keeps the division finite for a point level with the eye. The z returned is the unaltered
  // depth, so callers can still tell by its sign what lies behind.
  const float depth = std::abs(clip.w) < kLeastDepth ? kLeastDepth : clip.w;
  return {(Vec2(clip) / depth + 1.f) / 2.f * Vec2(view.size), clip.w};
}

View Camera::ViewAt(IVec2 size) const {
  return {
      Owner().PrecisePosition(), Owner().Rotation(), {fieldOfView, nearClip, farClip, mirrored}, size, visibleLayers};
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace qv
