#pragma once

#include "engine/scene/object.h"
#include "packages/vehicle/kvs_inputs.h"

namespace qv {

class TouchJoystick;

// Hands what the on-screen controls ask for to the player's car, and runs the joystick when that is the chosen mode.
class MobileInputs : public Component {
 public:
  Ref<Object> joystickPanel;
  Ref<TouchJoystick> joystick;

  KVS_Inputs inputs;  // written by the game's own buttons

  // The steering that the device's lean asks for.
  static float TiltSteering();

 protected:
  NEEDS_WIRING(joystickPanel, joystick)
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace qv
