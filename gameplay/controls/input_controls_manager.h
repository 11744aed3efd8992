/*
 * Declares the component whose UpdateControls switches four control panels and hands the gearbox
 * choice on to the buttons and the customizable items.
 */
#pragma once

#include "engine/scene/object.h"

namespace qv {

class GameButtonsInputManager;
class InputControlsCustomizationManager;

// Shows the controls that go with the chosen controller type and gearbox.
class InputControlsManager : public Component {
 public:
  Ref<GameButtonsInputManager> gameButtonsInputManager;
  Ref<InputControlsCustomizationManager> inputControlsCustomizationManager;
  // Each of the four panels is shown for its own controller type; a type that matches none of them
  // leaves all four hidden.
  Ref<Object> buttonControlsPanel;
  Ref<Object> steeringControlsPanel;
  Ref<Object> autoAccelerateControlsPanel;
  Ref<Object> gyroscopeControlsPanel;

  void UpdateControls();
  void OnControllerTypeUpdated();

 protected:
  NEEDS_WIRING(gameButtonsInputManager, inputControlsCustomizationManager, buttonControlsPanel, steeringControlsPanel,
               autoAccelerateControlsPanel, gyroscopeControlsPanel)
  void OnEnable() override;

 private:
  void ApplyGearbox(bool automatic);
  void ApplyControllerType(int controlsType);
};

}  // namespace qv
