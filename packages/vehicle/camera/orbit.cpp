/*
 * Gathers drags into a wanted angle and eases the shown one after it each frame, drawing both back
 * to centre when left alone.
 */
#include "packages/vehicle/camera/orbit.h"

namespace qv {

namespace {

constexpr Vec2 kDegreesPerScreen{200, -90};
constexpr float kLowestPitch = -12;
constexpr float kHighestPitch = 50;
constexpr float kResetDelay = 1.5f;  // s

}  // namespace

void Orbit::Drag(Vec2 movement) {
  wanted += movement * kDegreesPerScreen;
  wanted.y = std::clamp(wanted.y, kLowestPitch, kHighestPitch);
  idleTime = 0;
}

void Orbit::Advance(float seconds) {
  idleTime += seconds;
  // A yaw of 350 is wrapped to -10 first, so it unwinds the short way.
  if (resetsItself && idleTime > kResetDelay)
    wanted = Vec2(DeltaAngle(0, wanted.x), wanted.y) * (1 - Approach(4, seconds));
  angles += Vec2(DeltaAngle(angles.x, wanted.x), wanted.y - angles.y) * Approach(14, seconds);
}

}  // namespace qv
