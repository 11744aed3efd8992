#pragma once

#include "engine/ui/slider.h"
#include "packages/localization/localization.h"
#include "progression/rewards/ad_tv_manager.h"
#include "progression/rewards/received_rewards_screen.h"

namespace qv {

// The panel with the row of rewarded ads. It lies on a screen, so it goes away for the pop-up and comes back after it,
// which is when it moves on to the next point. Its tweens run in real time.
class ADTVMenu : public Component {
 public:
  struct Properties {
    int currentProgress = 0;  // points collected today
  };

  struct AdRewards {
    RewardItemView::Reward rewardType;
    int rewardAmount;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> point;
    Ref<Object> checkIcon, pointOutline, highlighter;
  };

  Ref<ADTVManager> adTVManager;
  Ref<ReceivedRewardsScreen> receivedRewardsScreen;  // optional
  std::string mainCashRewardSpritePath = "coins_2";
  std::string premiumCashRewardSpritePath = "crystals_2";

  std::vector<AdRewards> rewardsItems;
  Color activePointColor, defaultPointColor;
  Ref<Slider> progressSlider;
  Ref<Label> progressText;
  Ref<Object> titleMain, titleNoRewardsAvailable;
  Ref<Button> watchAdButton;
  Ref<Object> watchAdButtonHighlighter;

  Ref<UiRect> remainingTimeRect;
  Ref<LocalizedText> timeRemainingParams;
  Vec2 remainingTimeDefaultPosition, remainingTimeDefaultSize;
  Vec2 remainingTimeBigPosition, remainingTimeBigSize;  // once the row is finished

  Ref<UiRect> mainContentRectTransform;
  Ref<CanvasGroup> canvasGroup;
  float sliderAnimationDuration = 1.2f;
  Ease sliderAnimationEase = Ease::Linear;
  float completedPointPunchDuration = 0.25f;
  float completedPointPunchScale = 0.2f;
  float nextPointRevealLeadTime = 0.2f;

  int RewardsCount() const { return int(rewardsItems.size()); }

  void UpdateMenu(Properties properties);
  void UpdateRemainingTime(int seconds);

  void OpenMenu();
  void CloseMenu();
  void ShowAdClicked();

 protected:
  NEEDS_WIRING(adTVManager, progressSlider, progressText, titleMain, titleNoRewardsAvailable, watchAdButton,
               watchAdButtonHighlighter, remainingTimeRect, timeRemainingParams, mainContentRectTransform, canvasGroup)

  void OnCreate() override { progressSlider->wholeNumbers = false; }

  void OnEnable() override;

  void OnStep() override { RefreshWatchAdButtonState(); }

  void OnDisable() override;

 private:
  void RewardUser();
  void ShowReceivedReward(const AdRewards& point);
  const std::string& GetRewardSpritePath(RewardItemView::Reward type) const;

  void ApplyMenuState(Properties properties);
  void ApplyPointState(int index, int progress);
  float GetSliderValue(int progress) const;
  void RefreshWatchAdButtonState();
  void SetWatchAdButtonInteractable(bool usable);

  void PlayOpeningAnimation();
  void Unfold(float height, float seconds, float fadeSeconds, std::function<void()> then);
  void BeginPendingProgressAnimation();
  void FinishPendingProgressAnimation();
  void RevealNextPoint(int index);
  Tween Punch(int index, float seconds) const;

  Properties currentProperties;
  bool hasPendingProgressAnimation = false;  // from the current progress to one more, until that has been shown
  int shownSeconds = -1;
  Tween progressAnimationSequence;
  Tween unfolding;
};

}  // namespace qv
