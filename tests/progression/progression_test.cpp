/*
 * Tests what a player earns over time: levels, daily tasks, daily reward times and loot on the
 * map. Each test puts its own data where the managers load it, drives them through saved
 * preferences, a set clock or raised events, and reads back what they stored or placed. The Visit
 * helpers build a scene afresh, so what one visit leaves for the next must have outlived the scene
 * objects.
 */
#include "app/economy/currency.h"
#include "app/player_vehicles_manager.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"
#include "progression/levels/experience.h"
#include "progression/loot/loot_claimed_view_controller.h"
#include "progression/loot/loot_manager.h"
#include "progression/rewards/daily_rewards_manager.h"
#include "progression/tasks/daily_tasks_list_item.h"
#include "progression/tasks/daily_tasks_manager.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The loader holds a copy, so later edits to the caller's data are not seen until it is provided
// again.
template <class T>
void Provide(const T& data) {
  Resources::Add<T>(T::kPath, [data] { return data; });
}

// ---- Levels

using Experience = PlayerExperienceLevelManager;
using LevelReward = PlayerExperienceLevelsData::Reward;
using Levels = EngineTest;

TEST_F(Levels, AreWalkedOutOfTheTable) {
  EXPECT_EQ(Experience::GetLevelInfo(), (LevelInfo{1, 0, 0, true, 1}));
  Provide(PlayerExperienceLevelsData{{{0}, {100}, {200}, {300}}});
  // Entry n of the table is the cost of leaving level n, entry 0 costs nothing, and the last level
  // cannot be left, so its 300 is never asked for. 150 points pay the 100 of level 1 and leave 50
  // of the 200 of level 2, a share of 0.25. 1000 points pay 100 and 200, and the 700 left over are
  // kept at level 3. A negative total counts as none.
  const std::pair<int, LevelInfo> cases[] = {{-5, {1, 0, 100, false, 0}},
                                             {150, {2, 50, 200, false, 0.25f}},
                                             {300, {3, 0, 0, true, 1}},
                                             {1000, {3, 700, 0, true, 1}}};
  for (const auto& [experience, expected] : cases) {
    Prefs::SetInt("PLAYER_XP", experience);
    EXPECT_EQ(Experience::GetLevelInfo(), expected) << experience;
  }
  // The last case left 1000 points, so a plain sum would overflow; the total stops at INT_MAX.
  Experience::AddExperiencePoints(INT_MAX);
  EXPECT_EQ(Experience::GetExperiencePointsAmount(), INT_MAX);
}

TEST_F(Levels, PayTogetherOnceAndWaitForTheCatalogue) {
  using enum LevelReward::Type;
  Provide(PlayerExperienceLevelsData{{{0},
                                      {10, {{MainCash, 1}}},
                                      {10, {{MainCash, 20}}},
                                      {10},
                                      {10, {{PremiumCash, 3}, {Car, 0, 7}}},
                                      {10, {{MainCash, 400}}}}});
  // 30 points pay for levels 1 to 3 and reach level 4. One claim then pays levels 2 to 4 together:
  // 20 gold, nothing, and 3 diamonds with car 7. The 1 gold of the starting level and the 400 of
  // level 5 stay unpaid. While no catalogue holds the car, the claim fails as a whole and the gold
  // stays at 1000.
  Experience::AddExperiencePoints(30);
  EXPECT_FALSE(Experience::ClaimPendingLevelRewards());
  EXPECT_EQ(CurrencyManager::GoldCurrency().GetBalance(), 1000);

  Provide(PlayerVehiclesManager{.vehicles = {{.id = 7}}});
  const auto summary = Experience::ClaimPendingLevelRewards();
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->NewLevel, 4);
  EXPECT_FALSE(Experience::ClaimPendingLevelRewards());
  EXPECT_EQ(CurrencyManager::GoldCurrency().GetBalance(), 1020);
  EXPECT_EQ(CurrencyManager::DiamondCurrency().GetBalance(), 23);
  EXPECT_TRUE(PlayerVehiclesManager::Instance()->GetVehicleByID(7)->IsBought());
  EXPECT_EQ(Experience::GetRewardLevelForCar(7), 4);
}

// ---- Tasks

class Tasks : public EngineTest {
 protected:
  // Ten in three categories, dearer as their ids fall.
  Tasks() {
    // Ids 1 and 2 are alone in their categories, and 3 to 10 share the third. Rewards run from 999
    // for id 1 down to 990 for id 10.
    for (int id = 1; id <= 10; ++id) {
      data.tasks.push_back({"", id, DailyTask::Category(std::min(id, 3)), {100}, {{.amount = 1000 - id}}});
    }
  }

  // The data and the clock must be in place before the manager is added. The scene is destroyed at
  // once, so whatever a test reads afterwards does not depend on a living manager.
  void Visit(std::string_view time) {
    Provide(data);
    WallClock::SetLocal(*WallClock::Parse(time));
    Build([](Object& root) { root.Add<DailyTasksManager>(); }).Destroy();
    Frames();
  }

  static DailyTasksProgressTracker& Tracker() { return *DailyTasksProgressTracker::Instance(); }

  DailyTasksData data;
};

TEST_F(Tasks, AreDrawnOnceADayFromEveryCategoryCheapestFirst) {
  Visit("2027-01-05T10:00:00");
  const auto drawn = DailyTasksManager::SelectedTaskIDs();
  // No neighbours with left <= right means that the ids strictly fall, as in 9, 4, 2, 1. As
  // rewards rise when ids fall, that is cheapest first, with no task drawn twice.
  EXPECT_EQ(std::ranges::adjacent_find(drawn, std::less_equal()), drawn.end());
  EXPECT_THAT(drawn, testing::IsSupersetOf({1, 2}));

  Tracker().SetTaskProgress(1, 40);
  // Neither a clock set back a day nor its return to the right date may draw again or lose
  // progress.
  for (const char* sameOrEarlier : {"2027-01-05T23:59:00", "2027-01-04T10:00:00", "2027-01-05T10:00:00"}) {
    Visit(sameOrEarlier);
    EXPECT_EQ(DailyTasksManager::SelectedTaskIDs(), drawn);
    EXPECT_EQ(Tracker().GetTaskProgress(1), 40);
  }
  Visit("2027-01-06T00:00:01");
  EXPECT_EQ(Tracker().GetTaskProgress(1), 0);

  // A saved id that no task has must not come back, even on a day that is already drawn.
  Prefs::SetInt("SELECTED_DAILY_TASKS3", 999);
  Visit("2027-01-06T00:00:02");
  EXPECT_THAT(DailyTasksManager::SelectedTaskIDs(), testing::Each(testing::Le(10)));
}

TEST_F(Tasks, CountOnlyTheReportsThatMatch) {
  using enum DailyTask::Type;
  using Mode = DailyTask::GameMode;
  using Map = DailyTask::Map;
  data.tasks.resize(7);
  data.tasks[1].condition.achieveInSingleGame = true;
  data.tasks[2].condition.map = Map::City_Night;
  data.tasks[3].condition.gameMode = Mode::TimedMode;
  data.tasks[4].condition.type = GainScore;
  data.tasks[5].condition.requiredPoints = 0;
  Visit("2027-01-05T10:00:00");

  // The reports give 60 and then 45 points. Unrestricted tasks reach 105, capped at the required
  // 100. The single-game task keeps its best report, 60, the City_Night task counts only the 45
  // and the TimedMode task only the 60. A task that requires 0 points is done from the start.
  Tracker().AddProgress(60, NearMisses, Mode::TimedMode, Map::Any);
  Tracker().AddProgress(45, NearMisses, Mode::UntilCrashMode, Map::City_Night);
  std::vector<float> shares;
  for (const DailyTask& task : data.tasks) shares.push_back(Tracker().ShareDone(task));
  EXPECT_THAT(shares, ElementsAre(1, 0.6f, 0.45f, 0.6f, 0, 1, 1));
  EXPECT_EQ(Tracker().GetTaskProgress(1), 100);
}

TEST_F(Tasks, ShowTheirProgressInTheirOwnUnits) {
  using enum DailyTask::Type;
  const auto shown = [](DailyTask::Type type, float required, float points) {
    return DailyTasksListItem::FormatProgress({.condition = {required, type}}, points);
  };
  EXPECT_EQ(shown(DrivingDistance, 10, 3.27f), "3.3/10");
  // Ordinary rounding would show 20.0 here, so a distance just short of its goal is cut down
  // instead. Time is counted in seconds and shown in whole minutes: 125 of 600 reads 2/10.
  EXPECT_EQ(shown(DrivingDistance, 20, 19.96f), "19.9/20");  // not yet claimable
  EXPECT_EQ(shown(DrivingDistance, 20, 20), "20.0/20");
  EXPECT_EQ(shown(DrivingDistance, 2.5f, 0), "0.0/2.5");
  EXPECT_EQ(shown(SpendTimeInGame, 600, 125), "2/10");
  EXPECT_EQ(shown(GainScore, 0, 99.9f), "99/0");
}

// ---- Daily rewards

TEST(DailyRewardTime, IsATimeOnlyWithEveryFieldInRange) {
  const std::pair<std::string_view, bool> replies[] = {
      {R"({"year": 2028, "month": 2, "day": 29})", true},
      {R"({"year": 2027, "month": 12, "day": 31, "hour": 23, "minute": 59, "second": 59})", true},
      {R"({"year": 2027, "month": 2, "day": 29})", false},
      {R"({"year": 2027, "month": 4, "day": 31})", false},
      {R"({"year": 2027, "month": 13, "day": 1})", false},
      {R"({"year": 2027, "month": 1, "day": 0})", false},
      {R"({"year": 0, "month": 1, "day": 5})", false},
      {R"({"year": 2027, "month": 1, "day": 5, "hour": 24})", false},
      {R"({"year": 2027, "month": 1, "day": 5, "minute": -1})", false},
      {R"({"year": 2027, "month": 1, "day": 5, "second": 60})", false}};
  for (const auto& [reply, isTime] : replies) {
    // Parsing waits inside a lambda so that whatever it throws is thrown within the EXPECT macros.
    const auto read = [&] { return Json::Parse(reply, "the reply").As<DailyRewardsManager::Time>(); };
    if (isTime) {
      EXPECT_NO_THROW(read()) << reply;
    } else {
      EXPECT_THROW(read(), DataError) << reply;
    }
  }
}

// ---- Loot

class Loot : public EngineTest {
 protected:
  // The old map goes, and frames run, before the new one is built, so two maps never overlap.
  // Points lie along one axis, point i at i * apart. The result holds copies, which stay usable
  // after the coins are destroyed.
  std::vector<LootItem::Properties> Visit(int points, float apart = 8) {  // metres
    if (map) map->Destroy();
    Frames();
    map = Build([&](Object& root) {
      auto& loot = root.Add<LootManager>();
      loot.activeLootsParent = root;
      loot.goldCoinPrefab = loot.diamondCoinPrefab = {"Coin", [](Object& coin) { coin.Add<LootItem>(); }};
      for (int i = 0; i < points; ++i) loot.lootPoints.emplace_back(float(i) * apart, 0, 0);
    });
    Frames();
    std::vector<LootItem::Properties> coins;
    for (const LootItem* coin : map->GetAllInChildren<LootItem>()) coins.push_back(coin->lootProperties);
    return coins;
  }

  static std::vector<int> Each(int LootItem::Properties::*field, std::span<const LootItem::Properties> coins) {
    std::vector<int> values;
    for (const auto& coin : coins) values.push_back(coin.*field);
    return values;
  }

  Ref<Object> map;
};

TEST_F(Loot, TheFirstCoinsStayUntilCollectedAndThenLesserOnesCome) {
  constexpr auto kPoint = &LootItem::Properties::index, kWorth = &LootItem::Properties::rewardCount;
  const auto first = Visit(24);
  ASSERT_THAT(first, SizeIs(10));
  // Three of the ten are claimed, so the other seven must return at the same points in the same
  // order.
  for (int i = 0; i < 3; ++i) LootClaimedViewController::OnUserClaimedLoot.Raise(first[i]);

  const auto left = Visit(24);
  EXPECT_EQ(Each(kPoint, left), Each(kPoint, std::span(first).subspan(3)));
  EXPECT_THAT(Each(kWorth, left), ElementsAre(100, 5000, 100, 5000, 100, 5000, 100));
  for (const auto& coin : left) LootClaimedViewController::OnUserClaimedLoot.Raise(coin);
  EXPECT_THAT(Each(kWorth, Visit(24)), ElementsAre(3000, 50, 3000, 50, 3000, 50));
}

TEST_F(Loot, LaterCoinsLandAllOverTheMap) {
  Prefs::SetBool("HAS_FINISHED_INITIAL_LOOTS", true);
  std::array<int, 24> uses{};
  // 20 visits of 6 coins make 120 over 24 points, 5 each on average; the bounds leave room for
  // chance but not for a point that is never used or heavily favoured.
  for (int visit = 0; visit < 20; ++visit) {
    for (const int point : Each(&LootItem::Properties::index, Visit(24, 30))) ++uses[point];
  }
  EXPECT_THAT(uses, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(12)))) << "of 20 visits, 6 coins each";
}

TEST_F(Loot, AMapWithTooFewPointsGetsFewerCoins) {
  // This visit leaves ten uncollected coins, whose points may be missing from the smaller maps
  // that follow. With three points each is used once, so no two coins share one.
  Visit(24);
  EXPECT_THAT(Each(&LootItem::Properties::index, Visit(10)), testing::Each(testing::Lt(10)));
  EXPECT_THAT(Each(&LootItem::Properties::index, Visit(3)), testing::UnorderedElementsAre(0, 1, 2));
  EXPECT_THAT(Visit(0), SizeIs(0));
}

}  // namespace
}  // namespace qv
