#pragma once

#include "content/ui/screens.h"

namespace qv {

class GarageScreenManager;

// The career's chapters and levels, and the card that tells a level's goals and starts it.
void AddCareerScreen(const Screens& screens, GarageScreenManager& hub);

}  // namespace qv
