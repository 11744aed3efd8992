/*
 * Moves its object around a target at an eased angle and distance. Touches only change the wanted
 * angles and distance; the late update then eases rotation and distance a share of the way towards
 * them, and computes the position from the eased values. Init measures the starting distance, on
 * enable and again on start.
 */
#include "gameplay/camera/camera_controller.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace qv {

float CameraController::ClampAngle(float angle, float min, float max) {
  // Takes off one full turn at most: 370 becomes 10, and -400 becomes -40.
  if (std::abs(angle) > 360) angle -= std::copysign(360.f, angle);
  return std::clamp(angle, min, max);
}

void CameraController::Init() {
  const Object& camera = Owner();
  if (!target) target = camera.HomeScene().Add("Cam Target", camera.Position() + camera.Forward() * distance);
  distance = currentDistance = desiredDistance = glm::distance(camera.Position(), target->Position());
  xDeg = AngleBetween(kRight, camera.Right());
  yDeg = AngleBetween(kUp, camera.Up());
}

void CameraController::OnLateUpdate() {
  if (!isTouchInputAboveCanvasElements) ReadTouches();
  const float share = Clock::kStep * zoomDampening;
  const Quat rotation = Lerp(Owner().Rotation(), Euler(yDeg, xDeg, 0), share);
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
  currentDistance = Lerp(currentDistance, desiredDistance, share);
  Owner().SetPose(target->Position() - rotation * kForward * currentDistance - targetOffset, rotation);
}

void CameraController::ReadTouches() {
  const auto touches = Input::Touches();
  if (touches.size() == 2) {
    const Vec2 span = touches[0].position - touches[1].position;
    // Undoing both movements gives the span before them. Fingers moving apart make pinch negative,
    // so the camera comes nearer.
    const Vec2 previousSpan = span - touches[0].movement + touches[1].movement;
    const float pinch = glm::length(previousSpan) - glm::length(span);
    desiredDistance += pinch * Clock::kStep * zoomRate * 0.0025f * std::abs(desiredDistance);
  } else if (touches.size() == 1 && touches[0].movement != Vec2(0)) {
    xDeg += touches[0].movement.x * xSpeed * 0.002f;
    yDeg = ClampAngle(yDeg - touches[0].movement.y * ySpeed * 0.002f, float(yMinLimit), float(yMaxLimit));
  }
}

}  // namespace qv
