#pragma once

#include "engine/ui/scroll_view.h"
#include "progression/rewards/daily_rewards_manager.h"
#include "progression/rewards/received_rewards_screen.h"

namespace qv {

// The calendar: every RewardItemView below it is a day, in order.
class DailyRewardsScreen : public Component {
 public:
  static constexpr int kDaysInWeek = 7;
  static constexpr float kWeekHeight = 580;  // from one week's top to the next

  Ref<DailyRewardsManager> dailyRewardsManager;
  Ref<ReceivedRewardsScreen> receivedRewardsScreen;
  Ref<Object> alertView;  // stands in for the calendar until the day is known
  Ref<Object> comeNextDayText;
  Ref<ScrollView> rewardsScrollRect;

  Ref<Object> doubleRewardButton, doubleRewardHighlighter;
  Ref<Image> claimRewardButton;
  Ref<Label> claimRewardButtonText;
  Ref<Object> claimHighlighter;
  Color claimRewardButtonGreenColor, claimRewardButtonDarkTextColor;

  void SetRewardsData(int day, bool isReceived);

  void OnClaimRewardClicked() { ClaimReward(1); }

  void OnDoubleRewardClicked();

 protected:
  NEEDS_WIRING(dailyRewardsManager, receivedRewardsScreen, alertView, comeNextDayText, rewardsScrollRect,
               doubleRewardButton, doubleRewardHighlighter, claimRewardButton, claimRewardButtonText, claimHighlighter)

  void OnEnable() override;

 private:
  void Init();
  void CheckCarsRewards() const;
  void SetupRewards();
  void SetupButtons();
  void ScrollToCurrentWeek();
  void ClaimReward(int rewardMultiplier);

  std::vector<RewardItemView*> allRewards;
  int currentDay = 0;  // from 1
  bool isCurrentRewardClaimed = true;
  bool isInited = false;
};

}  // namespace qv
