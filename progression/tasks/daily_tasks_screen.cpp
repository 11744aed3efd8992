/*
 * Shows the day's task count, the progress, the main reward and the countdown to midnight, and
 * grants that reward. Refresh is the one path that redraws: it stamps shownForDate, updates the
 * list and runs CheckTasks, whose count and share the titles, the slider and the reward views then
 * read. OnUpdate compares the stamped date with the clock each frame and redraws when the day
 * changes. IsMainRewardDue relies on the count from the last CheckTasks, so that has to run first.
 */
#include "progression/tasks/daily_tasks_screen.h"

#include "app/ui/ui_manager.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "packages/localization/localization.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"

namespace qv {

using std::chrono::days;

void DailyTasksScreen::OnEnable() {
  // A claim in the list runs only CheckTasks here: the indicator follows at once, while the titles
  // and the slider wait for the next Refresh.
  WhileEnabled(DailyTasksListManager::OnClaimRewardButtonClicked, [this](int) { CheckTasks(); });
  // Midnight may have passed on another screen, and yesterday's tasks must not be shown as today's.
  if (DailyTasksManager* manager = DailyTasksManager::Instance()) manager->Initialize();
  // Back from the pop-up of a claim the rows stay where the player left them; opening the screen sorts them.
  Refresh(!IsComingBack() || floor<days>(WallClock::LocalNow()) != shownForDate);
}

bool DailyTasksScreen::IsComingBack() const {
  // The active screen is taken to be the one being left. If it names this screen as its previous
  // one, the player is returning.
  const UIManager* screens = UIManager::Instance();
  const UIScreen* leaving = screens ? screens->currentActiveScreen.Get() : nullptr;
  return leaving && leaving->previousScreen && leaving->previousScreen == Owner().Get<UIScreen>();
}

void DailyTasksScreen::OnUpdate() {
  const auto now = WallClock::LocalNow();
  if (floor<days>(now) != shownForDate) {
    if (DailyTasksManager* manager = DailyTasksManager::Instance()) manager->Initialize();
    UpdateScreen();
  }
  const int left = int((shownForDate + days(1) - now).count());
  // Frames outnumber seconds, so the text is rebuilt only when the number changes. With 3725
  // seconds left it reads 01:02:05.
  if (std::exchange(lastDisplayedSecond, left) == left) return;
  remainingTimeTitle->text = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void DailyTasksScreen::CheckTasks() {
  const auto& tracker = *DailyTasksProgressTracker::Instance();
  int numberOfCompletedTasksReadyToClaimRewards = 0;
  float shares = 0;
  numberOfCompletedTasks = 0;
  for (const int id : DailyTasksManager::SelectedTaskIDs()) {
    const DailyTask* task = DailyTasksData::Instance().GetTaskByID(id);
    if (!task) continue;
    shares += tracker.ShareDone(*task);
    if (!tracker.IsCompleted(*task)) continue;
    ++numberOfCompletedTasks;
    if (!tracker.AreTaskRewardsClaimed(id)) ++numberOfCompletedTasksReadyToClaimRewards;
  }
  // The divisor is the fixed number of tasks, so an id without a task counts as nothing done. With
  // four tasks at 1, 0.5, 0 and 0 the result is 0.375, which Refresh rounds up to 38%.
  allTasksProgressPercentage = shares / DailyTasksManager::NumberOfDailyTasks;
  taskCompletedIndicator->SetActive(numberOfCompletedTasksReadyToClaimRewards > 0 || IsMainRewardDue());
}

bool DailyTasksScreen::IsMainRewardDue() const {
  return numberOfCompletedTasks >= DailyTasksData::Instance().mainRewardRequiredTasks &&
         !DailyTasksProgressTracker::Instance()->AreMainRewardsClaimed();
}

void DailyTasksScreen::UpdateScreen() { Refresh(true); }

void DailyTasksScreen::Refresh(bool sortList) {
  using Localization::Translate;
  shownForDate = floor<days>(WallClock::LocalNow());
  listManager->UpdateList(sortList);
  CheckTasks();

  const std::string required = std::to_string(DailyTasksData::Instance().mainRewardRequiredTasks);
  mainTitle->text = fmt::format("{} ({}/{})", ToUpper(Translate("Complete Tasks")), numberOfCompletedTasks,
                                DailyTasksManager::NumberOfDailyTasks);
  mainRewardUnlockHint->text = ToUpper(Translate("Main Reward Requirement", {{"[required_tasks]", required}}));
  totalProgressValue->text = FormatFixed(std::ceil(allTasksProgressPercentage * 100), 0) + "%";
  totalProgressSlider->SetValue(allTasksProgressPercentage, Announce::No);
  ShowMainReward();
}

// Before the goal only the background animation shows; once the reward is due the available
// animation joins it and the button works; after the claim only the claimed view is left.
void DailyTasksScreen::ShowMainReward() {
  const bool claimed = DailyTasksProgressTracker::Instance()->AreMainRewardsClaimed();
  claimMainRewardsButton->interactable = IsMainRewardDue();
  for (const RewardView& view : mainRewardViews) {
    view.availableAnimation->SetActive(IsMainRewardDue());
    view.claimedView->SetActive(claimed);
    view.backgroundAnimation->SetActive(!claimed);
  }
}

void DailyTasksScreen::ClaimMainRewards() {
  using enum RewardItemView::Reward;
  using Received = ReceivedRewardItem::Properties;
  // Counts afresh, so the claim does not rest on an old count. A second click finds the reward
  // marked as claimed and stops below.
  CheckTasks();
  if (!IsMainRewardDue()) return;

  const auto& amounts = DailyTasksData::Instance().mainRewardsAmount;
  const std::vector received{Received::Of(MainCash, amounts.defaultCash),
                             Received::Of(PremiumCash, amounts.premiumCash),
                             Received::Of(ExperiencePoints, amounts.experiencePoints)};
  for (const Received& reward : received) reward.Grant();
  DailyTasksProgressTracker::Instance()->SetMainRewardsClaimed(true);
  UpdateScreen();
  receivedRewardsScreen->ShowItems(received);
}

}  // namespace qv
