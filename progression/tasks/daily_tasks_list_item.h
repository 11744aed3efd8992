/*
 * Declares a task's row and the colour set it is painted with. The row holds no progress of its
 * own: whoever owns it passes the task, status, colours and figures to Setup, and calls it again
 * after a change. All that it keeps for later is the task's id, which the claim button sends out.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "progression/tasks/daily_tasks_data.h"

namespace qv {

// The colours of a row in one status.
struct DailyTasksListItemSettings {
  Color backgroundColor = kClear;
  Color titleColor = kWhite;
  Color subTitleColor = kWhite;
  Color progressColor = Color::Hex(0xC3FA11);
  float rewardsAlpha = 1;
};

// The row of one task.
class DailyTasksListItem : public Component {
 public:
  // Completed means that the rewards have been claimed. A task that is done but not yet claimed is
  // ReadyToClaimRewards.
  enum class Status { InProgress, ReadyToClaimRewards, Completed };

  Ref<Image> background;
  Ref<Label> title, subTitle, progressValue;
  Ref<Slider> progressSlider;
  Ref<Image> progressSliderFillImage;
  Ref<Button> claimRewardsButton;
  Ref<Object> rewardClaimedIcon;
  Ref<CanvasGroup> rewardsCanvasGroup;
  Ref<Object> rewardExperience, rewardPremiumCoins, rewardDefaultCoins;
  Ref<Label> rewardExperienceValue, rewardPremiumCashValue, rewardDefaultCashValue;

  static std::string FormatRequiredPoints(const DailyTask& task);
  static std::string FormatProgress(const DailyTask& task, float points);
  static std::string GetFixedTaskName(const DailyTask& task);
  static std::string GetGameModeName(DailyTask::GameMode mode);
  static std::string GetMapName(DailyTask::Map map);

  // The points are in the condition's own unit, such as seconds, while progress is a share from 0
  // to 1. 150 of 600 seconds is passed as 150 and 0.25.
  void Setup(const DailyTask& taskData, Status status, const DailyTasksListItemSettings& settings, float pointsProgress,
             float progress);
  void ClaimRewardsButtonClicked() const;

 protected:
  NEEDS_WIRING(background, title, subTitle, progressValue, progressSlider, progressSliderFillImage, claimRewardsButton,
               rewardClaimedIcon, rewardsCanvasGroup, rewardExperience, rewardPremiumCoins, rewardDefaultCoins,
               rewardExperienceValue, rewardPremiumCashValue, rewardDefaultCashValue)

 private:
  static std::string Whereabouts(const DailyTask::Condition& condition);

  void ShowRewards(const DailyTask& task);
  void Paint(const DailyTasksListItemSettings& settings);

  // Set by Setup and read on a click, so a row that is reused for another task claims the right
  // one.
  int thisTaskID = 0;
};

}  // namespace qv
