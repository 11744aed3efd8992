/*
 * Stores the player's total experience in the preferences and works out the level by taking each
 * level's requirement off that total in turn. Writes end in SetExperiencePointsValue, which stores
 * before it raises the event, so listeners read the new value. A claim gathers the rewards of the
 * reached levels whose flag is unset, grants them in one go and then sets the flags.
 */
#include "progression/levels/experience.h"

#include <limits>

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "engine/store/prefs.h"

namespace qv::VELMORAX::PlayerLevelAndExperience {
namespace {

using Manager = PlayerExperienceLevelManager;
using Reward = PlayerExperienceLevelsData::Reward;
namespace Keys = COMMON_VARIABLES::PREFERENCES;

// Rewards that the table lists for levels 0 and 1 are not paid by a claim.
constexpr int kFirstRewardedLevel = 2;

void Collect(const Reward& reward, LevelRewardsSummary& summary) {
  switch (reward.rewardType) {
    case Reward::Type::MainCash: summary.Gold += reward.amount; break;
    case Reward::Type::PremiumCash: summary.Diamonds += reward.amount; break;
    case Reward::Type::Car: summary.CarIDs.push_back(reward.id); break;
  }
}

// With cars in the summary the vehicles manager is used unchecked, so the caller must have made
// sure that it exists.
void Grant(const LevelRewardsSummary& summary) {
  if (summary.Gold > 0) CurrencyManager::GoldCurrency().Earn(summary.Gold);
  if (summary.Diamonds > 0) CurrencyManager::DiamondCurrency().Earn(summary.Diamonds);
  for (const int id : summary.CarIDs) {
    if (const Vehicle* car = PlayerVehiclesManager::Instance()->GetVehicleByID(id)) car->SetIsBought(true);
  }
}

}  // namespace

int Manager::GetExperiencePointsAmount() { return std::max(Prefs::GetInt(Keys::PLAYER_EXPERIENCE), 0); }

void Manager::SetExperiencePointsValue(int value) {
  Prefs::SetInt(Keys::PLAYER_EXPERIENCE, std::max(value, 0));
  onPlayerExperienceChanged.Raise();
}

void Manager::AddExperiencePoints(int amount) {
  // Summed in 64 bits, so that a gain near the top of int stops at the largest int instead of
  // overflowing. A negative amount can take the total down to 0 but no further.
  const int64_t sum = int64_t{GetExperiencePointsAmount()} + amount;
  SetExperiencePointsValue(int(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

std::span<const PlayerExperienceLevelsData::LevelData> Manager::Table() {
  const auto* data = PlayerExperienceLevelsData::Instance();
  if (!data) return {};
  return data->levelsDatas;
}

// The last row is the top level: 11 rows, numbered from 0, give 10. An empty table still gives 1,
// which is below kFirstRewardedLevel, so a claim never indexes into it.
int Manager::MaxLevel() { return std::max(int(Table().size()) - 1, 1); }

// With requirements of 100 and then 200, 250 points pass level 0 and leave 150, which gives level
// 1 at 150 of 200 and a progress of 0.75. The last row's own requirement is never read, as there
// is no level after it.
LevelInfo Manager::GetLevelInfo() {
  const auto table = Table();
  int left = GetExperiencePointsAmount();
  for (int level = 0; level + 1 < int(table.size()); ++level) {
    const int required = table[level].experiencePointsReqiredForLevel;
    // Since left is never negative, passing this test means that required is above 0, so the
    // division is sound. A level that requires 0 is simply passed through.
    if (left < required) return {level, left, required, false, float(left) / float(required)};
    left -= required;
  }
  return {MaxLevel(), left, 0, true, 1};
}

std::optional<LevelRewardsSummary> Manager::ClaimPendingLevelRewards() {
  LevelRewardsSummary summary{.NewLevel = GetPlayerLevel()};
  std::vector<int> collected;
  // Starts from the bottom each time, so that several levels gained at once, or one left unpaid
  // earlier, are all covered.
  for (int level = kFirstRewardedLevel; level <= summary.NewLevel; ++level) {
    if (HasReceivedRewardsForLevel(level)) continue;
    collected.push_back(level);
    for (const Reward& reward : Table()[level].rewards) Collect(reward, summary);
  }
  if (!summary.CarIDs.empty() && !PlayerVehiclesManager::Instance()) return {};  // the next claim tries again

  Grant(summary);
  // Levels without rewards are marked as well, so rewards added to such a level later are not paid
  // to a player who has already been through it.
  for (const int level : collected) SetReceivedRewardsForLevel(level, true);
  if (summary.Gold <= 0 && summary.Diamonds <= 0 && summary.CarIDs.empty()) return {};
  return summary;
}

bool Manager::HasReceivedRewardsForLevel(int level) { return Prefs::GetBool(RewardsFlagKey(level)); }

void Manager::SetReceivedRewardsForLevel(int level, bool received) { Prefs::SetBool(RewardsFlagKey(level), received); }

// The lowest level that lists the car wins.
int Manager::GetRewardLevelForCar(int carID) {
  const auto isThatCar = [&](const Reward& reward) {
    return reward.rewardType == Reward::Type::Car && reward.id == carID;
  };
  const auto table = Table();
  for (int level = 0; level < int(table.size()); ++level) {
    if (std::ranges::any_of(table[level].rewards, isThatCar)) return level;
  }
  return -1;
}

std::string Manager::RewardsFlagKey(int level) {
  return fmt::format("{}{}", Keys::PLAYER_LEVEL_REWARDS_RECEIVED_PREFIX, level);
}

}  // namespace qv::VELMORAX::PlayerLevelAndExperience
