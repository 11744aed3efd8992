/*
 * Reads the career's chapters and levels from JSON and answers questions about the player's
 * progress. The levels come from a resource, while the unlocks are flags in Prefs under a key made
 * of chapter and level. Completion has no flag of its own: it is read from the unlock of the next
 * index.
 */
#include "gameplay/career/levels_manager.h"

#include <fmt/format.h>

#include "app/scene_loader.h"
#include "engine/core/json.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {

LevelsManager::LevelRequirements LevelsManager::LevelRequirements::FromJson(const Json& json) {
  LevelRequirements level;
  json["roadType"].Read(level.roadType);
  json["map"].Read(level.map);
  json["interiorCameraOnly"].Read(level.interiorCameraOnly);
  json["experiencePointsReward"].Read(level.experiencePointsReward);
  json["goldCoinsReward"].Read(level.goldCoinsReward);
  json["score"].Read(level.score);
  json["distance"].Read(level.distance);
  json["highSpeed"].Read(level.highSpeed);
  json["nearMiss"].Read(level.nearMiss);
  json["oppositeWay"].Read(level.oppositeWay);
  json["totalTime"].Read(level.totalTime);
  // GetMapIndex uses the map as an index into this table, so a value past its end is rejected
  // here. The cast turns a negative value into a huge one, which fails the same test.
  if (size_t(level.map) >= SceneLoader::HighwayGameScenesBuildIndexes.size()) json["map"].Reject("must name a map");
  return level;
}

void LevelsManager::LevelRequirements::StoreTrafficMode() const {
  // An oppositeWay goal makes a level two-way whatever its roadType, so it stores 0.
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX, IsTwoWay() ? 0 : 1);
}

LevelsManager::LevelsChapter LevelsManager::LevelsChapter::FromJson(const Json& json) {
  return {json["levels"].As<std::vector<LevelRequirements>>()};
}

LevelsManager* LevelsManager::Instance() { return Resources::Keep<LevelsManager>(kPath); }

LevelsManager LevelsManager::FromJson(const Json& json) { return {json["chapters"].As<std::vector<LevelsChapter>>()}; }

int LevelsManager::GetMapIndex(int chapter, int level) const {
  return SceneLoader::HighwayGameScenesBuildIndexes[size_t(Level(chapter, level).map)];
}

int LevelsManager::PercentCompleted() const {
  int completed = 0, total = 0;
  for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
    for (int level = 0; level < std::ssize(chapters[chapter].levels); ++level, ++total) {
      completed += IsLevelCompleted(chapter, level);
    }
  }
  // Multiplying first keeps the integer division from giving 0 for an unfinished career: 7 of 30
  // levels is 700 / 30, or 23.
  return total == 0 ? 0 : 100 * completed / total;
}

bool LevelsManager::IsLevelUnlocked(int chapter, int level) {
  // The very first level needs no stored flag, so a new career has somewhere to start.
  return (chapter == 0 && level == 0) || Prefs::GetBool(GetLevelPrefsString(chapter, level));
}

void LevelsManager::SetLevelUnlocked(int chapter, int level, bool unlocked) {
  Prefs::SetBool(GetLevelPrefsString(chapter, level), unlocked);
}

std::string LevelsManager::GetLevelPrefsString(int chapter, int level) {
  // Stored progress depends on this format, and changing it would orphan the existing flags.
  return fmt::format("LEV_IS_UNL_{}_{}", chapter, level);
}

}  // namespace qv
