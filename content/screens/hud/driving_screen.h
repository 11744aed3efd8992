#pragma once

#include "content/ui/screens.h"

namespace qv {

class GameSceneManager;
class InputControlsCustomizationManager;

// The driving screen's places for what other features add to it.
struct DrivingScreen {
  Widget hud;      // hidden during the opening of an offline run
  Widget buttons;  // a row, top right, of round buttons
  InputControlsCustomizationManager& editor;
};

// What lies over the road: figures, goals, instruments, controls and the countdown.
DrivingScreen AddDrivingScreen(const Screens& screens, GameSceneManager& coordinator);

}  // namespace qv
