#pragma once

#include "engine/scene/object.h"
#include "gameplay/controls/controller_type.h"

namespace qv {

class GameButtonsInputManager;

// Supplies the two inputs that have no button: steering by tilt, and automatic acceleration.
class GamePlayScreenManager : public Component {
 public:
  Ref<GameButtonsInputManager> gameInputButtons;

 protected:
  NEEDS_WIRING(gameInputButtons)
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool IsBraking() const;

  int controllerIndex = ControllerType::Buttons;
  float gyroInput = 0;
  float steeringSensitivity = 1;
};

}  // namespace qv
