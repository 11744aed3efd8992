#pragma once

#include "content/ui/screens.h"

namespace qv {

class GarageScreenManager;

// From the choice of a mode, through traffic and map, to the start of a run.
void AddModeScreens(const Screens& screens, GarageScreenManager& hub);

}  // namespace qv
