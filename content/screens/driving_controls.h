#pragma once

#include "content/ui/screens.h"

namespace qv {

class GameButtonsInputManager;
class InputControlsCustomizationManager;
class SpeedBoostButton;

// The controls that the run's coordinator answers for. The three widgets are buttons; as images they are their glyphs.
struct DrivingControls {
  GameButtonsInputManager& input;
  InputControlsCustomizationManager& editor;
  SpeedBoostButton& boost;
  Widget cruise;
  Widget drift;
  Widget respawn;
};

// The on-screen controls of every controller type, and the editor of their layout. Add them after the rest of the HUD,
// which the editor veils.
DrivingControls AddDrivingControls(const Widget& hud, UIScreen& pauseScreen);

}  // namespace qv
