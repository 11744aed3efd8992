/*
 * Declares the level-up screen, whose three reward rows share one layout of object, title and
 * optional picture.
 */
#pragma once

#include "app/ui/ui_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/levels/experience.h"

namespace qv {

// Shows what the levels just reached have given.
class PlayerLevelUpScreen : public Component {
 public:
  struct RewardForLevel {
    Ref<Object> gameObject;
    Ref<Label> rewardTitle;
    Ref<Image> rewardImage;  // optional

    // A row counts as complete without its picture, because ResolveCarRewardImage can still search
    // the children for one.
    explicit operator bool() const { return gameObject && rewardTitle; }
  };

  Ref<Label> levelNumText;
  Ref<UIScreen> levelUpUIScreen;
  RewardForLevel mainCashReward, premiumCashReward, carReward;

  void Show(const LevelRewardsSummary& rewards);

 protected:
  NEEDS_WIRING(levelNumText, levelUpUIScreen, mainCashReward, premiumCashReward, carReward)

 private:
  void ShowCarReward(const std::vector<int>& carIDs);
  void CaptureCarRewardDefaults();
  Image* ResolveCarRewardImage() const;

  // These two hold the car row's initial look, and mean nothing until carRewardDefaultsCaptured is
  // true.
  std::string carRewardDefaultTitle;
  Sprite carRewardDefaultSprite;
  bool carRewardDefaultsCaptured = false;
};

}  // namespace qv
