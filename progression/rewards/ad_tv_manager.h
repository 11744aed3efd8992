#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace qv {

class ADTVMenu;

// Keeps how far along today's row of rewarded ads the player is, and starts the row again after midnight.
class ADTVManager : public Component {
 public:
  static constexpr std::string_view ADTV_PROGRESS = "AD_TV_PROGRESS";
  static constexpr std::string_view ADTV_LAST_PROGRESS_DATE = "AD_TV_LAST_PROGRESS_DATE";

  Ref<ADTVMenu> adTVMenu;
  Ref<Object> tvButtonNotificationIcon;

  int MaximumProgress() const;
  int CurrentProgress() const;
  void UpdateScreen();

  // Returns the new progress.
  int SetCurrentRewardAsClaimed(bool updateScreen);

 protected:
  NEEDS_WIRING(adTVMenu, tvButtonNotificationIcon)

  void OnStart() override { UpdateScreen(); }

  void OnStep() override;

 private:
  void CheckRemainingTime();
  void ShowBadge();

  double secondsRemainingUntilReset = 0;  // a float this large cannot be lowered by one step
};

}  // namespace qv
