/*
 * Recomputes what a player has earned and spent from stored marks and price lists, so that a test
 * can compare it with the balance. Claimed adds up rewards, Owned adds up purchases, and both
 * reduce each item to a Purse through Worth. Nothing is written here; the sums follow whatever the
 * preferences and managers hold at the time of the call.
 */
#include "tests/support/game/ledger.h"

#include <fmt/core.h>

#include "app/home/more_options_menu_manager.h"
#include "app/player_vehicles_manager.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "garage/catalogues/accessory_catalogues.h"
#include "garage/catalogues/car_upgrading_part_options_data.h"
#include "garage/catalogues/characters_customization_data.h"
#include "garage/catalogues/vehicle_wheels.h"
#include "progression/levels/experience.h"
#include "progression/rewards/ad_tv_manager.h"
#include "progression/rewards/ad_tv_menu.h"
#include "progression/rewards/daily_rewards_manager.h"
#include "progression/rewards/daily_rewards_screen.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"

namespace qv::Ledger {
namespace {

// Every list of kinds begins with gold and diamonds.
Purse Worth(auto kind, int amount) { return {int(kind) == 0 ? amount : 0, int(kind) == 1 ? amount : 0}; }

// A ware that is not owned counts as an empty purse, so callers can add the result without a test
// of their own.
Purse PriceIf(bool owned, const auto& ware) {
  return owned ? Worth(ware.Pricing.currencyType, ware.Pricing.amount) : Purse{};
}

Purse Tasks() {
  Purse sum;
  const DailyTasksData& data = DailyTasksData::Instance();
  const DailyTasksProgressTracker& tracker = *DailyTasksProgressTracker::Instance();
  for (const DailyTask& task : data.tasks) {
    if (!tracker.AreTaskRewardsClaimed(task.id)) continue;
    // A reward whose kind is neither 0 nor 1 adds nothing, since Worth gives it zero of both
    // currencies.
    for (const DailyTask::Reward& reward : task.rewards) sum += Worth(reward.type, reward.amount);
  }
  if (tracker.AreMainRewardsClaimed()) sum += {data.mainRewardsAmount.defaultCash, data.mainRewardsAmount.premiumCash};
  return sum;
}

Purse Levels() {
  Purse sum;
  const auto& levels = PlayerExperienceLevelsData::Instance()->levelsDatas;
  // The keys count from zero like the list, so level 0 is looked up too.
  for (int level = 0; level < std::ssize(levels); ++level) {
    if (!Prefs::GetBool(fmt::format("has_player_received_rewards_for_level{}", level))) continue;
    for (const auto& reward : levels[level].rewards) sum += Worth(reward.rewardType, reward.amount);
  }
  return sum;
}

// Received days are stored as a count, not one by one, so the first ones in walk order are taken:
// a count of 3 adds the first three views. Objects without a view do not use up the count.
Purse Calendar() {
  Purse sum;
  int days = Prefs::GetInt(DailyRewardsManager::USER_RECEIVED_REWARDS_COUNT);
  Scenes::Find<DailyRewardsScreen>()->Owner().Walk([&](Object& object) {
    const RewardItemView* day = object.Get<RewardItemView>();
    if (day && days-- > 0) sum += Worth(day->rewardType, day->rewardCount);
  });
  return sum;
}

Purse AdsAndGifts() {
  Purse sum;
  for (int watched = 0; watched < Prefs::GetInt(ADTVManager::ADTV_PROGRESS); ++watched) {
    // A stored count beyond the end of the list makes at() throw instead of giving a wrong sum.
    const auto& point = Scenes::Find<ADTVMenu>()->rewardsItems.at(watched);
    sum += Worth(point.rewardType, point.rewardAmount);
  }
  const auto& drawer = *Scenes::Find<MoreOptionsMenuManager>();
  for (size_t gift = 0; gift < drawer.freeGiftLinks.size(); ++gift) {
    if (Prefs::GetBool(fmt::format("IS_REWARD_CLAIMED_{}", gift))) sum.gold += drawer.rewardCount;
  }
  return sum;
}

// Upgrades, rims and neons are recorded per car, so the same part on another car is not counted
// here.
Purse PartsOf(int car) {
  Purse sum;
  const auto& upgrades = *CarUpgradingPartOptionsData::Instance();
  for (const auto part : CarUpgrading::kParts) {
    for (const auto& tier : upgrades.Options(part)) sum += PriceIf(upgrades.IsPurchased(part, car, tier.id), tier);
  }
  const auto& wheels = *VehicleWheels::Instance();
  for (const auto& rim : wheels.rims) sum += PriceIf(wheels.IsRimUnlocked(car, rim.id), rim);
  const auto& neons = *VehicleNeonsManager::Instance();
  for (const auto& neon : neons.neons) sum += PriceIf(neons.IsNeonUnlocked(neon.id, car), neon);
  return sum;
}

}  // namespace

Purse Claimed() { return Tasks() + Levels() + Calendar() + AdsAndGifts(); }

Purse Owned() {
  Purse sum = PartsOf(PlayerVehiclesManager::Instance()->defaultVehicleID);
  for (const Vehicle& car : PlayerVehiclesManager::Instance()->vehicles) {
    // A car counts if it is of one of these two types, is not marked as bought in its own data,
    // and yet reports itself bought. With isBought set it was there from the start and cost
    // nothing.
    const bool isSold = car.type == Vehicle::Type::Default || car.type == Vehicle::Type::Subscription;
    sum += PriceIf(isSold && !car.isBought && car.IsBought(), car);
  }
  for (const RacingSuit& suit : CharactersCustomizationData::Instance()->racingSuits) {
    sum += PriceIf(!suit.isPurchasedByDefault && suit.isPurchased(), suit);
  }
  return sum;
}

}  // namespace qv::Ledger
