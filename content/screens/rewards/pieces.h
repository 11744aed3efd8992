#pragma once

#include "content/screens/home/main_menu.h"

// What the rewards' screens have in common, and what they take from each other.
namespace qv {

class PlayerLevelUpScreen;
class ReceivedRewardsScreen;

// A soft light behind the parent's later children, which swells and fades.
Widget Halo(const Widget& parent, Color color, float size);

// An outline that beats: "take this".
Widget Beacon(const Widget& parent, Color color = Theme::kGold, float radius = Theme::kRadius);

// A Slider that only shows. As an Image it is the fill.
Widget ProgressSlider(const Widget& parent, float max = 1);

ReceivedRewardsScreen& AddReceivedRewards(const Screens& screens);
PlayerLevelUpScreen& AddLevelUpScreen(const Screens& screens);
Widget AddLevelView(const Widget& parent, PlayerLevelUpScreen& levelUp);
void AddCalendar(const Screens& screens, const MainMenu& menu, ReceivedRewardsScreen& popUp);
Page AddDailyTasks(const Screens& screens, const MainMenu& menu, ReceivedRewardsScreen& popUp);
void AddAdTrack(const MainMenu& menu);

}  // namespace qv
