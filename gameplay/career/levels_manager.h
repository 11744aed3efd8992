#pragma once

#include <string>
#include <vector>

namespace qv {

class Json;

// The career: chapters of levels, and which of them the player has unlocked. Both count from 0 here, and are shown
// from 1.
struct LevelsManager {
  enum class RoadType { OneWay, TwoWay };
  enum class Map { CityDay, ForestFoggy, DesertDay, CityNight, HighwayNight };

  struct LevelRequirements {
    RoadType roadType = RoadType::OneWay;
    Map map = Map::CityDay;
    bool interiorCameraOnly = false;

    // For the first completion.
    int experiencePointsReward = 150;
    int goldCoinsReward = 2000;

    // The goals; 0 is none.
    int score = 0;
    float distance = 0;   // km
    float highSpeed = 0;  // s
    float nearMiss = 0;
    float oppositeWay = 0;  // s
    int totalTime = 0;      // the limit, in s

    static LevelRequirements FromJson(const Json& json);

    bool IsTwoWay() const { return oppositeWay > 0 || roadType == RoadType::TwoWay; }

    // The road's markings follow the stored traffic mode.
    void StoreTrafficMode() const;
  };

  struct LevelsChapter {
    std::vector<LevelRequirements> levels;

    static LevelsChapter FromJson(const Json& json);
  };

  static constexpr const char* kPath = "LevelsData";

  std::vector<LevelsChapter> chapters;

  static LevelsManager* Instance();
  static LevelsManager FromJson(const Json& json);

  const LevelRequirements& Level(int chapter, int level) const { return chapters.at(chapter).levels.at(level); }

  bool EndsChapter(int chapter, int level) const { return level + 1 == std::ssize(chapters.at(chapter).levels); }

  // The build index of the level's scene.
  int GetMapIndex(int chapter, int level) const;

  int PercentCompleted() const;

  static bool IsLevelUnlocked(int chapter, int level);
  static void SetLevelUnlocked(int chapter, int level, bool unlocked);
  static std::string GetLevelPrefsString(int chapter, int level);

  // A chapter's last level unlocks the index after it, so this holds there too.
  static bool IsLevelCompleted(int chapter, int level) { return IsLevelUnlocked(chapter, level + 1); }
};

}  // namespace qv
