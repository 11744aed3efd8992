#pragma once

#include "content/screens/home/main_menu.h"

namespace qv {

class LootClaimedViewController;

// The tables of levels and tasks, and the pictures of rewards.
void RegisterRewards();

// The experience bar, the calendar, the daily tasks and the ad track, with their buttons and pop-ups.
void AddRewards(const Screens& screens, const MainMenu& menu);

// Lies over the road, and leaves the controls free.
LootClaimedViewController& AddLootDialog(const Widget& hud);

}  // namespace qv
