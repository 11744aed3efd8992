#pragma once

#include "content/scenes/garage/garage_stage.h"
#include "content/screens/home/main_menu.h"

namespace qv {

// All that follows, and the main screen's buttons that lead there.
void AddGarageScreens(const Screens& screens, const MainMenu& menu, const GarageStage& stage, GarageScreenManager& hub);

// Each returns its screen.
Widget AddCarSelectionScreen(const Screens& screens, CarSelectionMenu& cars);
Widget AddCustomizationScreen(const Screens& screens, CarSelectionMenu& cars);
Widget AddUpgradesScreen(const Screens& screens, CarSelectionMenu& cars);
Widget AddGearRatiosScreen(const Screens& screens, CarSelectionMenu& cars);
Widget AddSuitsScreen(const Screens& screens, const GarageStage& stage);

}  // namespace qv
