#pragma once

#include <vector>

namespace qv {

class Json;

namespace VELMORAX::PlayerLevelAndExperience {

// What each player level asks and gives.
struct PlayerExperienceLevelsData {
  static constexpr char kPath[] = "Player Experience Levels Data";

  struct Reward {
    enum class Type { MainCash, PremiumCash, Car };

    Type rewardType = Type::MainCash;
    int amount = 0;
    int id = 0;  // of the car

    static Reward FromJson(const Json& json);
  };

  struct LevelData {
    int experiencePointsReqiredForLevel = 0;  // to go on to the next
    std::vector<Reward> rewards;              // for reaching this one

    static LevelData FromJson(const Json& json);
  };

  std::vector<LevelData> levelsDatas;  // by level, from 0

  static PlayerExperienceLevelsData FromJson(const Json& json);
  static PlayerExperienceLevelsData* Instance();
};

}  // namespace VELMORAX::PlayerLevelAndExperience

using VELMORAX::PlayerLevelAndExperience::PlayerExperienceLevelsData;

}  // namespace qv
