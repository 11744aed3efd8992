#pragma once

#include "content/ui/screens.h"

namespace qv {

class GarageScreenManager;

// The main screen's places for the buttons of other features.
struct MainMenu {
  Widget screen;
  Widget status;   // a row, top left
  Widget rewards;  // a column down the left side, for menu buttons
  Widget corner;   // a column under the balances, for icon buttons
  Widget garage;   // a row, bottom left, under the car's name
};

MainMenu AddMainMenu(const Screens& screens, GarageScreenManager& hub);

}  // namespace qv
