/*
 * Keeps the day's rows in step with the stored tasks and pays out a claim. UpdateList creates the
 * rows once, then refills them by position from tasksIDS, which SortTasks reloads and orders. A
 * click on a row arrives as an event with a task id. The claim is checked against the tracker,
 * granted, recorded and redrawn before the pop-up shows what was received.
 */
#include "progression/tasks/daily_tasks_list_manager.h"

#include "engine/core/log.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"

namespace qv {
namespace {

DailyTasksProgressTracker& Tracker() { return *DailyTasksProgressTracker::Instance(); }

const DailyTask* TaskWith(int id) { return DailyTasksData::Instance().GetTaskByID(id); }

RewardItemView::Reward ShownAs(DailyTask::Reward::Type type) {
  switch (type) {
    case DailyTask::Reward::Type::Experience: return RewardItemView::Reward::ExperiencePoints;
    case DailyTask::Reward::Type::PremiumCash: return RewardItemView::Reward::PremiumCash;
    default: return RewardItemView::Reward::MainCash;
  }
}

}  // namespace

void DailyTasksListManager::OnEnable() {
  WhileEnabled(OnClaimRewardButtonClicked, [this](int taskID) { ClaimRewardButtonClicked(taskID); });
}

void DailyTasksListManager::UpdateList(bool sortList) {
  Log::Info("DAILY_TASKS_LIST_MANAGER: Update List Called!");
  if (listItems.empty()) {
    Log::Info("DAILY_TASKS_LIST_MANAGER: Initializing List items.");
    while (listItems.size() < tasksIDS.size()) {
      listItems.emplace_back(Instantiate(listItemPrefab, *itemsContainer).Get<DailyTasksListItem>());
    }
    // The ids are still zeros on the first call, so a sort is forced to load them. The list now
    // has rows, which ends the recursion after one step.
    return UpdateList(true);
  }
  if (sortList) SortTasks();

  Log::Info("DAILY_TASKS_LIST_MANAGER: Setting up List Items.");
  for (size_t row = 0; row < tasksIDS.size(); ++row) {
    const DailyTask* task = TaskWith(tasksIDS[row]);
    // A stored id that the catalogue does not know hides its row instead of leaving old contents
    // in view.
    listItems[row]->Owner().SetActive(task);
    if (task) SetupItem(*listItems[row], *task);
  }
}

void DailyTasksListManager::SortTasks() {
  // Reloading from the store also picks up a newly drawn set.
  tasksIDS = DailyTasksManager::SelectedTaskIDs();
  Log::Info("DAILY_TASKS_LIST_MANAGER: List items are already populated. Sorting them. sortList value: True");
  std::ranges::stable_sort(tasksIDS, {}, [](int id) {
    const DailyTask* task = TaskWith(id);
    const float share = task && task->condition.requiredPoints > 0 ? Tracker().ShareDone(*task) : 0;
    // Pairs compare by claim first, and false sorts before true. The minus puts larger shares
    // ahead: (false, -0.8), then (false, -0.2), then (true, -1). Equal pairs keep their stored
    // order.
    return std::pair(Tracker().AreTaskRewardsClaimed(id), -share);
  });
  Log::Info("DAILY_TASKS_LIST_MANAGER: Finished Sorting List items.");
}

void DailyTasksListManager::SetupItem(DailyTasksListItem& item, const DailyTask& task) const {
  using enum DailyTasksListItem::Status;
  const float points = Tracker().GetTaskProgress(task.id), share = Tracker().ShareDone(task);
  // Claimed is asked first, because a claimed task normally still counts as completed.
  if (Tracker().AreTaskRewardsClaimed(task.id)) {
    item.Setup(task, Completed, TaskCompletedSettings, points, share);
  } else if (Tracker().IsCompleted(task)) {
    item.Setup(task, ReadyToClaimRewards, TaskReadyToClaimRewardsSettings, points, share);
  } else {
    item.Setup(task, InProgress, TaskInProgressSettings, points, share);
  }
}

void DailyTasksListManager::ClaimRewardButtonClicked(int taskID) {
  const DailyTask* task = TaskWith(taskID);
  // The event carries just an id, so the claim is checked again here. A second event for the same
  // task stops at the claimed flag and pays nothing.
  if (!task || Tracker().AreTaskRewardsClaimed(taskID) || !Tracker().IsCompleted(*task)) return;
  std::vector<ReceivedRewardItem::Properties> received;
  for (const DailyTask::Reward& reward : task->rewards) {
    received.emplace_back(ReceivedRewardItem::Properties::Of(ShownAs(reward.type), reward.amount)).Grant();
  }
  // This must come before the update, which reads the flag to draw the row as claimed.
  Tracker().SetTaskRewardsClaimed(taskID, true);
  // Without sorting, the claimed row stays where the player clicked it.
  UpdateList(false);
  receivedRewardsScreen->ShowItems(received);
}

}  // namespace qv
