#pragma once

#include "progression/rewards/received_rewards_screen.h"
#include "progression/tasks/daily_tasks_list_item.h"
#include "progression/tasks/daily_tasks_manager.h"

namespace qv {

// The day's rows, their order, and the claim of each.
class DailyTasksListManager : public Component {
 public:
  static inline Event<int> OnClaimRewardButtonClicked;  // with the task's id

  Ref<Object> itemsContainer;
  Template listItemPrefab;
  Ref<ReceivedRewardsScreen> receivedRewardsScreen;
  DailyTasksListItemSettings TaskInProgressSettings, TaskReadyToClaimRewardsSettings, TaskCompletedSettings;

  // Sorted, the furthest along come first and the claimed ones last.
  void UpdateList(bool sortList);

 protected:
  NEEDS_WIRING(itemsContainer, listItemPrefab, receivedRewardsScreen)
  void OnEnable() override;

 private:
  void SortTasks();
  void SetupItem(DailyTasksListItem& item, const DailyTask& task) const;
  void ClaimRewardButtonClicked(int taskID);

  std::vector<Ref<DailyTasksListItem>> listItems;
  DailyTasksManager::Slots tasksIDS{};  // as shown
};

}  // namespace qv
