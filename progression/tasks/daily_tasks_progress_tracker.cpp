/*
 * Records progress and claims for tasks in the preferences, under keys built from the task's id.
 * AddProgress takes a result from the game, finds which of today's tasks it suits and credits them
 * through SetTaskProgress, which caps the value. The questions about completion, share and claims
 * read the store afresh on each call. ResetAllProgress clears the records before a new set is
 * drawn.
 */
#include "progression/tasks/daily_tasks_progress_tracker.h"

#include "app/persistent.h"
#include "engine/store/prefs.h"
#include "progression/tasks/daily_tasks_manager.h"

namespace qv {
namespace {

using Tracker = DailyTasksProgressTracker;

// The first two are followed by the task's id.
constexpr std::string_view DAILY_TASK_PROGRESS = "DAILY_TASK_PROGRESS_";
constexpr std::string_view DAILY_TASK_REWARDS_CLAIMED = "DAILY_TASK_REWARDS_CLAIMED_";
constexpr std::string_view kMainRewardsClaimed = "DAILY_TASKS_MAIN_REWARDS_CLAIMED";

std::string KeyOf(std::string_view prefix, int taskID) { return fmt::format("{}{}", prefix, taskID); }

template <class Kind>
bool Allows(Kind wanted, Kind reported) {
  // The wildcard works on the condition's side: a task for Any takes every report, but a report of
  // Any suits just those tasks.
  return wanted == Kind::Any || wanted == reported;
}

}  // namespace

Tracker* Tracker::Instance() { return Persistent::Ensure<Tracker>("Daily Tasks Progress Tracker"); }

void Tracker::OnCreate() { Persistent::Claim(*this); }

void Tracker::AddProgress(float points, DailyTask::Type taskType, DailyTask::GameMode gameMode, DailyTask::Map map) {
  for (const int id : DailyTasksManager::SelectedTaskIDs()) {
    const DailyTask* task = DailyTasksData::Instance().GetTaskByID(id);
    if (!task) continue;
    const DailyTask::Condition& condition = task->condition;
    if (condition.type != taskType || !Allows(condition.gameMode, gameMode) || !Allows(condition.map, map)) continue;
    if (condition.achieveInSingleGame) {
      // A single-game task keeps its best result, so reports of 300 and then 200 leave 300, where
      // another task would reach 500. The points must therefore be the total of one game, not a
      // part of it.
      SetTaskProgress(id, std::max(GetTaskProgress(id), points));
    } else {
      IncreaseTaskProgress(id, points);
    }
  }
}

float Tracker::GetTaskProgress(int taskID) const { return Prefs::GetFloat(KeyOf(DAILY_TASK_PROGRESS, taskID)); }

void Tracker::SetTaskProgress(int taskID, float progress) {
  const DailyTask* task = DailyTasksData::Instance().GetTaskByID(taskID);
  // Capped at the requirement: 4.5 plus 1 towards 5 is stored as 5. Progress for an id outside the
  // catalogue is dropped.
  if (task) Prefs::SetFloat(KeyOf(DAILY_TASK_PROGRESS, taskID), std::min(progress, task->condition.requiredPoints));
}

void Tracker::IncreaseTaskProgress(int taskID, float progress) {
  SetTaskProgress(taskID, GetTaskProgress(taskID) + progress);
}

bool Tracker::IsCompleted(const DailyTask& task) const {
  // The cap stores the requirement itself, so a finished task compares as equal here.
  return GetTaskProgress(task.id) >= task.condition.requiredPoints;
}

float Tracker::ShareDone(const DailyTask& task) const {
  // A requirement of zero or less counts as done, which also keeps the division below from
  // dividing by zero.
  if (IsCompleted(task) || task.condition.requiredPoints <= 0) return 1;
  // Negative progress gives 0, and 150 of 600 gives 0.25.
  return std::max(GetTaskProgress(task.id), 0.f) / task.condition.requiredPoints;
}

bool Tracker::AreTaskRewardsClaimed(int taskID) const {
  return Prefs::GetBool(KeyOf(DAILY_TASK_REWARDS_CLAIMED, taskID));
}

void Tracker::SetTaskRewardsClaimed(int taskID, bool claimed) {
  Prefs::SetBool(KeyOf(DAILY_TASK_REWARDS_CLAIMED, taskID), claimed);
}

bool Tracker::AreMainRewardsClaimed() const { return Prefs::GetBool(kMainRewardsClaimed); }

void Tracker::SetMainRewardsClaimed(bool claimed) { Prefs::SetBool(kMainRewardsClaimed, claimed); }

void Tracker::ResetAllProgress() {
  // Covers the whole catalogue and not just today's tasks, so whichever is drawn next starts from
  // nothing.
  for (const DailyTask& task : DailyTasksData::Instance().tasks) {
    SetTaskProgress(task.id, 0);
    SetTaskRewardsClaimed(task.id, false);
  }
  // The main reward has a single flag for the day, outside the loop over tasks.
  SetMainRewardsClaimed(false);
}

}  // namespace qv
