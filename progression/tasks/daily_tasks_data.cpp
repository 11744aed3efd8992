/*
 * Builds the task catalogue from JSON and answers lookups in it. Each nested type reads its own
 * part, and the catalogue's reader puts them together. Other code reaches the result through
 * Instance and finds a task by its id.
 */
#include "progression/tasks/daily_tasks_data.h"

#include "engine/scene/resources.h"

namespace qv {

DailyTask::Condition DailyTask::Condition::FromJson(const Json& json) {
  return {json["requiredPoints"].As<float>(), json["type"].As<Type>(), json["gameMode"].Or(GameMode::Any),
          json["map"].Or(Map::Any), json["achieveInSingleGame"].Or(false)};
}

DailyTask::Reward DailyTask::Reward::FromJson(const Json& json) {
  return {json["type"].As<Type>(), json["amount"].As<int>()};
}

DailyTask DailyTask::FromJson(const Json& json) {
  return {json["name"].As<std::string>(), json["id"].As<int>(), json["taskCategory"].As<Category>(),
          json["condition"].As<Condition>(), json["rewards"].Or(std::vector<Reward>())};
}

// Adds up repeated rewards of one type: amounts of 100 and 50 give 150, and a type that is absent
// gives 0.
int DailyTask::Total(Reward::Type type) const {
  int total = 0;
  for (const Reward& reward : rewards) total += reward.type == type ? reward.amount : 0;
  return total;
}

DailyTasksData DailyTasksData::FromJson(const Json& json) {
  DailyTasksData data;
  const Json main = json["mainRewardsAmount"];
  main["defaultCash"].Read(data.mainRewardsAmount.defaultCash);
  main["premiumCash"].Read(data.mainRewardsAmount.premiumCash);
  main["experiencePoints"].Read(data.mainRewardsAmount.experiencePoints);
  json["mainRewardRequiredTasks"].Read(data.mainRewardRequiredTasks);
  json["tasks"].Read(data.tasks);
  return data;
}

const DailyTasksData& DailyTasksData::Instance() {
  // Static, because the function returns a reference that must outlive the call.
  static const DailyTasksData kEmpty;
  const auto* data = Resources::Keep<DailyTasksData>(kPath);
  return data ? *data : kEmpty;
}

// The pointer leads into the tasks vector, so it is good for as long as that vector is unchanged.
// An unknown id gives null, and of two tasks with one id the first is found.
const DailyTask* DailyTasksData::GetTaskByID(int id) const {
  const auto found = std::ranges::find(tasks, id, &Task::id);
  return found == tasks.end() ? nullptr : &*found;
}

}  // namespace qv
