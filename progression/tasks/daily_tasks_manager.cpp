/*
 * Chooses the day's tasks and stores their ids, one preference per slot. On enabling, Initialize
 * compares the stored date with the device's and keeps the current set if the day is not new and
 * its ids are all in the catalogue. Otherwise it resets progress, draws a new set, sorts it by
 * cash and saves it. Other code reads the set through SelectedTaskIDs, so it needs no instance of
 * this component.
 */
#include "progression/tasks/daily_tasks_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/store/prefs.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"
#include "progression/tasks/daily_tasks_screen.h"

namespace qv {
namespace {

std::string SlotKey(int slot) { return fmt::format("{}{}", DailyTasksManager::SELECTED_DAILY_TASKS_KEY, slot); }

template <class T>
T TakeAny(std::vector<T>& items) {
  // The list must not be empty, as there would be nothing to take.
  const auto place = items.begin() + Random().Range(0, int(items.size()));
  const T taken = *place;
  items.erase(place);
  return taken;
}

}  // namespace

DailyTasksManager::Slots DailyTasksManager::SelectedTaskIDs(int absent) {
  Slots ids;
  for (int slot = 0; slot < NumberOfDailyTasks; ++slot) ids[slot] = Prefs::GetInt(SlotKey(slot), absent);
  return ids;
}

std::string DailyTasksManager::FormatDate(std::chrono::local_seconds date) {
  const std::chrono::year_month_day day(floor<std::chrono::days>(date));
  return fmt::format("{:04}.{:02}.{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

void DailyTasksManager::OnCreate() {
  // The first instance stays, and a later one destroys its own object before it can take over.
  if (instance && instance != this) return Owner().Destroy();
  instance = this;
}

void DailyTasksManager::OnEnable() {
  // The draw comes first, so that the screen checks the set that is valid now.
  Initialize();
  if (dailyTasksScreen) dailyTasksScreen->CheckTasks();
}

void DailyTasksManager::Initialize() {
  const std::string lastDailyTasksDate = Prefs::GetString(LAST_DAILYTASKS_DATE, "2023.07.14");
  const std::string todaysDate = FormatDate(WallClock::LocalNow());
  // Compared as text, which works because every part is padded with zeros. A clock set back is not
  // a new day.
  const bool isNewDay = todaysDate > lastDailyTasksDate;
  if (isNewDay) {
    Log::Info("Daily Tasks: new day ({} -> {}), selecting tasks.", lastDailyTasksDate, todaysDate);
  } else if (AreStoredTasksValid()) {
    return Log::Info("Daily Tasks: same day ({}), keeping the current set.", todaysDate);
  } else {
    Log::Info("Daily Tasks: stored set references missing tasks, re-selecting.");
  }

  // Progress is stored by task id, so a task drawn again would otherwise start with its old points
  // and claim.
  DailyTasksProgressTracker::Instance()->ResetAllProgress();
  std::vector<int> ids = SelectTasksForToday(DailyTasksData::Instance().tasks, NumberOfDailyTasks);
  // The date is not saved on this path, so the next call tries the draw again.
  if (ids.empty()) return Log::Error("Daily Tasks: the catalog is empty, nothing to select.");
  if (ids.size() < NumberOfDailyTasks) {
    Log::Error("Daily Tasks: the catalog has fewer than {} tasks; slots will repeat.", NumberOfDailyTasks);
  }
  SortByReward(ids);
  // With three ids a, b and c, the seven slots get a, b, c, a, b, c, a.
  for (int slot = 0; slot < NumberOfDailyTasks; ++slot) Prefs::SetInt(SlotKey(slot), ids[slot % ids.size()]);
  if (isNewDay) Prefs::SetString(LAST_DAILYTASKS_DATE, todaysDate);
}

std::vector<int> DailyTasksManager::SelectTasksForToday(std::span<const DailyTask> catalog, int count) {
  // Points into the catalogue, which must stay unchanged during the draw.
  std::vector<const DailyTask*> remaining;
  std::vector<DailyTask::Category> categories;
  for (const DailyTask& task : catalog) {
    remaining.push_back(&task);
    if (std::ranges::count(categories, task.taskCategory) == 0) categories.push_back(task.taskCategory);
  }

  std::vector<int> result;
  while (int(result.size()) < count && !remaining.empty()) {
    std::vector<const DailyTask*> candidates = remaining;
    // Each category gets one turn, in random order, and after that any remaining task may be
    // drawn. With three categories and a count of seven, the first three picks differ in category
    // and the other four are free. A category still waiting has lost no task, so the candidates
    // are not empty.
    if (!categories.empty()) {
      std::erase_if(candidates,
                    [category = TakeAny(categories)](const auto* task) { return task->taskCategory != category; });
    }
    const DailyTask* task = Random().Pick(candidates);
    result.push_back(task->id);
    std::erase(remaining, task);
  }
  return result;
}

bool DailyTasksManager::AreStoredTasksValid() {
  // The -1 marks an unfilled slot, where the usual 0 could be mistaken for a real task's id.
  return std::ranges::all_of(SelectedTaskIDs(-1), [](int id) { return DailyTasksData::Instance().GetTaskByID(id); });
}

void DailyTasksManager::SortByReward(std::vector<int>& taskIDs) {
  // Smallest cash reward first. The order of equal rewards is not fixed.
  std::ranges::sort(taskIDs, {}, [](int id) { return TotalCashReward(DailyTasksData::Instance().GetTaskByID(id)); });
}

int DailyTasksManager::TotalCashReward(const DailyTask* task) {
  return task ? task->Total(DailyTask::Reward::Type::DefaultCash) : 0;
}

}  // namespace qv
