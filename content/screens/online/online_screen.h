#pragma once

#include "content/ui/screens.h"

namespace qv {

class GarageScreenManager;

// "screenMultiplayerMode": the choice of an online mode, the three lobbies, the nickname and the region.
void AddOnlineScreen(const Screens& screens, GarageScreenManager& hub);

// The words that a nickname may not hold.
void RegisterOnlineScreen();

}  // namespace qv
