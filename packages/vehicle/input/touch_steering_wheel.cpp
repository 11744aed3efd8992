#include "packages/vehicle/input/touch_steering_wheel.h"

namespace qv {

namespace {

// Nearer the middle than this, a small slip of the finger would be a large turn.
constexpr float kHubRadius = 0.15f;

float Bearing(Vec2 point) { return Degrees(std::atan2(point.x, point.y)); }

}  // namespace

void TouchSteeringWheel::OnUpdate() {
  if (!IsHeld()) angle = MoveTowards(angle, 0, (std::abs(angle) * returnRate + 30) * Clock::RealDelta());
  rim->SetLocalRotation(Euler(0, 0, -angle));
}

void TouchSteeringWheel::OnMoved(Vec2 from, Vec2 to) {
  if (glm::length(from) < kHubRadius || glm::length(to) < kHubRadius) return;
  const float lock = std::max(maxAngle, 0.f);
  angle = std::clamp(angle + DeltaAngle(Bearing(from), Bearing(to)), -lock, lock);
}

}  // namespace qv
