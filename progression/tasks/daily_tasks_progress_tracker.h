#pragma once

#include "engine/scene/object.h"
#include "progression/tasks/daily_tasks_data.h"

namespace qv {

// Today's progress and claims. It keeps nothing in memory, so every scene sees the same.
class DailyTasksProgressTracker : public Component {
 public:
  static inline Ref<DailyTasksProgressTracker> instance;

  // Never empty: it is made when missing.
  static DailyTasksProgressTracker* Instance();

  // Credits each of today's tasks whose condition this meets.
  void AddProgress(float points, DailyTask::Type taskType, DailyTask::GameMode gameMode, DailyTask::Map map);

  float GetTaskProgress(int taskID) const;
  void SetTaskProgress(int taskID, float progress);
  void IncreaseTaskProgress(int taskID, float progress);

  bool IsCompleted(const DailyTask& task) const;
  float ShareDone(const DailyTask& task) const;  // 0 to 1

  bool AreTaskRewardsClaimed(int taskID) const;
  void SetTaskRewardsClaimed(int taskID, bool claimed);
  bool AreMainRewardsClaimed() const;
  void SetMainRewardsClaimed(bool claimed);

  void ResetAllProgress();

 protected:
  void OnCreate() override;
};

}  // namespace qv
