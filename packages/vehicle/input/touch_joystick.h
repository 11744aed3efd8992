#pragma once

#include "packages/vehicle/input/held_control.h"

namespace qv {

// A thumb stick on the screen, whose knob follows the finger within its round base.
class TouchJoystick : public HeldControl {
 public:
  Ref<UiRect> knob;

  // Within the unit circle.
  Vec2 Input() const { return IsHeld() ? deflection : Vec2(0); }

 protected:
  NEEDS_WIRING(knob)
  void OnUpdate() override;
  void OnMoved(Vec2 from, Vec2 to) override;

 private:
  Vec2 deflection{0};
};

}  // namespace qv
