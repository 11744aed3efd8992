/*
 * Checks from the home scene that each vehicle in the catalogue can be had without a subscription.
 * It first gathers the cars that the reward calendar gives and the diamonds that all levels pay,
 * then judges each vehicle by its type.
 */
#include <set>

#include "app/player_vehicles_manager.h"
#include "progression/levels/experience.h"
#include "progression/rewards/reward_item_view.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using Economy = GameTest;

TEST_F(Economy, EveryCarCanBeHadByPlay) {
  LaunchToHome();
  std::set<int> inCalendar;
  for (Object* root : Scenes::Active().Roots()) {
    root->Walk([&](Object& object) {
      const auto* day = object.Get<RewardItemView>();
      if (day && day->rewardType == RewardItemView::Reward::Car) inCalendar.insert(day->rewardId);
    });
  }
  int diamondsFromLevels = 0;
  for (const auto& level : PlayerExperienceLevelManager::Table()) {
    for (const auto& reward : level.rewards) {
      if (reward.rewardType == PlayerExperienceLevelsData::Reward::Type::PremiumCash)
        diamondsFromLevels += reward.amount;
    }
  }

  for (const Vehicle& car : PlayerVehiclesManager::Instance()->vehicles) {
    SCOPED_TRACE(car.displayName);
    const bool byLevel = PlayerExperienceLevelManager::GetRewardLevelForCar(car.id) > 0;
    const bool byCalendar = inCalendar.contains(car.id);
    switch (car.type) {
      case Vehicle::Type::Default:
        // Any price in gold passes. Another price is held against the diamonds of all levels
        // together, but each car by itself: with 50 diamonds from levels, two cars at 40 both
        // pass.
        EXPECT_TRUE(car.Pricing.currencyType == CurrencyType::Gold || car.Pricing.amount <= diamondsFromLevels);
        break;
      case Vehicle::Type::DailyRewards: EXPECT_TRUE(byCalendar); break;
      case Vehicle::Type::LevelReward: EXPECT_TRUE(byLevel); break;
      case Vehicle::Type::Exclusive: EXPECT_TRUE(byCalendar || byLevel); break;
      case Vehicle::Type::Subscription: ADD_FAILURE() << "it takes a subscription"; break;
    }
  }
}

}  // namespace
}  // namespace qv
