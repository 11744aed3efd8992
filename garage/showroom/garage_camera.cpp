/*
 * Moves the garage camera round a target with smoothed turns and zooms. Aiming, dragging and
 * zooming set wanted values and give timerResetTime five seconds; OnLateUpdate glides the target
 * and, while time is left, lets Move bring the camera towards them. Once the time runs out the
 * camera stays in place and just turns to look at the target. Init must run first, as it records
 * the starting limits and target.
 */
#include "garage/showroom/garage_camera.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "gameplay/camera/camera_drag_controller.h"

namespace qv {
namespace {

constexpr float kAwakeSeconds = 5;
constexpr float kRestingDistance = 8;
constexpr float kCloseMinDistance = 1;
constexpr float kCloseMaxDistance = 4;
constexpr float kTargetGlideRate = 5;  // per second
constexpr float kDragScale = 0.002f;
constexpr float kPinchScale = 0.0025f;
constexpr float kMetresPerNotch = 0.5f;

}  // namespace

void GarageCamera::SetTargetAndRotation(Vec3 rot, const Object* target, float newDistance, bool defaultMinMaxDistance,
                                        float newMinDistance, float newMaxDistance) {
  // Makes the next drag call ResetTarget, which leaves this aim for the default target.
  isTargetReset = false;
  timerResetTime = kAwakeSeconds;
  xDeg = rot.y;
  yDeg = rot.x;
  desiredTargetPosition = target ? target->Position() : defaultTargetPosition;
  desiredDistance = newDistance;
  resetMinMaxDistances = newMinDistance == kNoLimit;
  // A given minimum means that both limits are taken from the caller. Otherwise the flag picks the
  // starting limits or the close ones, 1 to 4.
  minDistance = !resetMinMaxDistances ? newMinDistance : defaultMinMaxDistance ? defaultMinDistance : kCloseMinDistance;
  maxDistance = !resetMinMaxDistances ? newMaxDistance : defaultMinMaxDistance ? defaultMaxDistance : kCloseMaxDistance;
}

void GarageCamera::ResetTarget() {
  timerResetTime = kAwakeSeconds;
  desiredTargetPosition = defaultTargetPosition;
  // Limits that came from the caller outlast the first reset: the flag is false then, and turns
  // true so that a second reset restores the starting ones. With 4 to 6 in force, the resting
  // distance of 8 is held to 6 by Move.
  if (std::exchange(resetMinMaxDistances, true)) {
    minDistance = defaultMinDistance;
    maxDistance = defaultMaxDistance;
  }
  desiredDistance = kRestingDistance;
  isTargetReset = true;
}

void GarageCamera::Zoom(float notches) {
  timerResetTime = kAwakeSeconds;
  desiredDistance -= notches * kMetresPerNotch;
}

float GarageCamera::ClampAngle(float angle, float min, float max) {
  // Takes off one turn at most before clamping: 370 becomes 10, and -370 becomes -10.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void GarageCamera::OnCreate() {
  instance = this;
  Init();
}

void GarageCamera::Init() {
  const Object& eye = Owner();
  const Vec3 target = targetTransform ? targetTransform->Position() : eye.Position() + eye.Forward() * distance;
  defaultTargetPosition = currentTargetPosition = desiredTargetPosition = target;
  defaultMinDistance = minDistance;
  defaultMaxDistance = maxDistance;
  distance = currentDistance = desiredDistance = glm::distance(eye.Position(), target);
  const Vec3 angles = EulerAngles(eye.Rotation());
  xDeg = angles.y;
  // A pitch read as 350 becomes -10; left as it was, it would be clamped to the upper limit at the
  // first drag.
  yDeg = DeltaAngle(0, angles.x);
}

void GarageCamera::OnLateUpdate() {
  currentTargetPosition = Lerp(currentTargetPosition, desiredTargetPosition, Clock::Delta() * kTargetGlideRate);
  if (CameraDragController::Instance()->isPressing) {
    timerResetTime = kAwakeSeconds;
    FollowFingers();
  }
  timerResetTime = std::max(0.f, timerResetTime - Clock::Delta());
  if (timerResetTime > 0) {
    Move();
  } else {
    Owner().LookAt(currentTargetPosition);
  }
}

void GarageCamera::FollowFingers() {
  const auto touches = Input::Touches();
  if (touches.size() >= 2) {
    const Vec2 span = touches[0].position - touches[1].position;
    // Taking the movements out gives the fingers' earlier gap, so fingers that went from 300 to
    // 200 pixels apart yield 100 and send the camera away. The distance as a factor makes zooming
    // finer close up.
    const float closing = glm::length(span - touches[0].movement + touches[1].movement) - glm::length(span);
    desiredDistance += closing * Clock::kStep * zoomRate * kPinchScale * std::abs(desiredDistance);
  }
  if (touches.empty() || touches[0].movement == Vec2()) return;
  if (!isTargetReset) ResetTarget();
  const Vec2 turn = touches[0].movement * Vec2(xSpeed, ySpeed) * kDragScale;
  xDeg = std::fmod(xDeg + turn.x, 360.f);
  yDeg = ClampAngle(yDeg - turn.y, float(yMinLimit), float(yMaxLimit));
}

void GarageCamera::Move() {
  const Quat currentRotation = Owner().Rotation();
  const Quat desiredRotation = Euler(yDeg, xDeg, 0);
  // Zoom and the pinch do not check the limits themselves; they are enforced here.
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
  currentDistance = Lerp(currentDistance, desiredDistance, Clock::kStep * zoomDampening);
  // The place is taken from the blended heading, not the wanted one, so the camera swings round
  // the target instead of cutting across.
  const Vec3 heading = Lerp(currentRotation, desiredRotation, Clock::kStep * zoomDampening) * kForward;
  Owner().SetPose(currentTargetPosition - heading * currentDistance - targetOffset,
                  Lerp(currentRotation, desiredRotation, Clock::kStep * rotationSpeedMultiplier));
}

}  // namespace qv
