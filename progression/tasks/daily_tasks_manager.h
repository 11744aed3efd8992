#pragma once

#include <array>
#include <chrono>
#include <span>

#include "engine/scene/scene.h"
#include "progression/tasks/daily_tasks_data.h"

namespace qv {

class DailyTasksScreen;

// Draws the day's tasks, once for each of the device's dates.
class DailyTasksManager : public Component {
 public:
  static constexpr int NumberOfDailyTasks = 7;
  static constexpr std::string_view SELECTED_DAILY_TASKS_KEY = "SELECTED_DAILY_TASKS";  // followed by the slot
  static constexpr std::string_view LAST_DAILYTASKS_DATE = "LAST_DAILYTASKS_DATE";

  using Slots = std::array<int, NumberOfDailyTasks>;

  Ref<DailyTasksScreen> dailyTasksScreen;  // optional

  static DailyTasksManager* Instance() { return Scenes::FindOnce(instance); }

  // The ids of today's tasks, with `absent` for a slot that was never filled.
  static Slots SelectedTaskIDs(int absent = 0);

  // "2027.01.05", so that texts compare as dates do.
  static std::string FormatDate(std::chrono::local_seconds date);

  // One of each category as long as that can be done, and never one twice.
  static std::vector<int> SelectTasksForToday(std::span<const DailyTask> catalog, int count);

  void Initialize();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  static bool AreStoredTasksValid();
  static void SortByReward(std::vector<int>& taskIDs);
  static int TotalCashReward(const DailyTask* task);

  static inline Ref<DailyTasksManager> instance;
};

}  // namespace qv
