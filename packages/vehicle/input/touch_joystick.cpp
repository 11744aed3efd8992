/*
 * Turns the held finger's place into a deflection and draws the knob there.
 */
#include "packages/vehicle/input/touch_joystick.h"

namespace qv {

namespace {

constexpr float kTravel = 0.7f;  // of the base's radius

}  // namespace

void TouchJoystick::OnUpdate() {
  knob->anchoredPosition = Input() * kTravel * Owner().Get<UiRect>()->sizeDelta.x / 2.f;
}

// Proportional within kTravel, so 0.35 gives 0.5; farther out the length stays 1.
void TouchJoystick::OnMoved(Vec2, Vec2 to) { deflection = to / std::max(glm::length(to), kTravel); }

}  // namespace qv
