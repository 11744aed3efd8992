#pragma once

#include "progression/tasks/daily_tasks_list_manager.h"

namespace qv {

// The day's count, its main reward and the time it has left. Add it after the list, whose claims it counts.
class DailyTasksScreen : public Component {
 public:
  // The main reward's gold, diamonds or experience.
  struct RewardView {
    Ref<Object> availableAnimation, claimedView, backgroundAnimation;
  };

  Ref<Label> mainTitle, mainRewardUnlockHint, remainingTimeTitle, totalProgressValue;
  Ref<Slider> totalProgressSlider;
  std::vector<RewardView> mainRewardViews;
  Ref<Button> claimMainRewardsButton;
  Ref<DailyTasksListManager> listManager;
  Ref<ReceivedRewardsScreen> receivedRewardsScreen;
  Ref<Object> taskCompletedIndicator;  // outside the screen

  void CheckTasks();
  void UpdateScreen();
  void ClaimMainRewards();

 protected:
  NEEDS_WIRING(mainTitle, mainRewardUnlockHint, remainingTimeTitle, totalProgressValue, totalProgressSlider,
               claimMainRewardsButton, listManager, receivedRewardsScreen, taskCompletedIndicator)
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool IsComingBack() const;  // to this screen, from one that was opened over it
  void Refresh(bool sortList);
  bool IsMainRewardDue() const;
  void ShowMainReward();

  std::chrono::local_days shownForDate;
  int lastDisplayedSecond = -1;
  int numberOfCompletedTasks = 0;
  float allTasksProgressPercentage = 0;  // 0 to 1
};

}  // namespace qv
