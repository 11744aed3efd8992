#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "progression/levels/levels_data.h"

namespace qv {
namespace VELMORAX::PlayerLevelAndExperience {

struct LevelInfo {
  int Level;
  int XpIntoLevel;
  int XpRequiredForLevel;  // 0 at the top
  bool IsMaxLevel;
  float Progress;

  bool operator==(const LevelInfo&) const = default;
};

struct LevelRewardsSummary {
  int NewLevel = 0;
  int Gold = 0;
  int Diamonds = 0;
  std::vector<int> CarIDs;
};

// The player's experience. Only that is stored: the level is worked out from the table whenever it is asked for.
class PlayerExperienceLevelManager {
 public:
  static inline Event<> onPlayerExperienceChanged;

  static int GetExperiencePointsAmount();
  static void SetExperiencePointsValue(int value);
  static void AddExperiencePoints(int amount);

  static std::span<const PlayerExperienceLevelsData::LevelData> Table();  // empty when it is missing
  static int MaxLevel();
  static LevelInfo GetLevelInfo();

  static int GetPlayerLevel() { return GetLevelInfo().Level; }

  // Grants what every level reached still owes. Nothing if that came to nothing.
  static std::optional<LevelRewardsSummary> ClaimPendingLevelRewards();
  static bool HasReceivedRewardsForLevel(int level);
  static void SetReceivedRewardsForLevel(int level, bool received);

  // -1 when no level gives that car.
  static int GetRewardLevelForCar(int carID);

 private:
  static std::string RewardsFlagKey(int level);
};

}  // namespace VELMORAX::PlayerLevelAndExperience

using VELMORAX::PlayerLevelAndExperience::LevelInfo;
using VELMORAX::PlayerLevelAndExperience::LevelRewardsSummary;
using VELMORAX::PlayerLevelAndExperience::PlayerExperienceLevelManager;

}  // namespace qv
