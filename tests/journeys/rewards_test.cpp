/*
 * Plays through the ways in which the game gives rewards: daily tasks, levels, the calendar, the
 * ad track and the coins of the open world. Tests set the clock with LaunchAt, put progress
 * straight into Prefs or the tracker where they need it, tap through the screens and compare
 * balances. What is stored outlasts a further LaunchAt within a test, which is how later days and
 * restarts are played. A new player holds 1000 gold and 20 diamonds, and the fixed balances below
 * build on that.
 */
#include "app/economy/currency.h"
#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "engine/core/wall_clock.h"
#include "engine/store/prefs.h"
#include "engine/web/web_request.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "progression/levels/experience.h"
#include "progression/loot/loot_manager.h"
#include "progression/rewards/ad_tv_menu.h"
#include "progression/rewards/daily_rewards_manager.h"
#include "progression/tasks/daily_tasks_list_manager.h"
#include "progression/tasks/daily_tasks_manager.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"
#include "tests/support/game/game_test.h"
#include "tools/pilot/highway_driver.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

int Gold() { return CurrencyManager::GoldCurrency().GetBalance(); }

int Diamonds() { return CurrencyManager::DiamondCurrency().GetBalance(); }

class Rewards : public GameTest {
 protected:
  // Starts the game so long after midnight on some first day.
  void LaunchAt(std::chrono::seconds time, const WebRequest::Script& timeService = {}) {
    // Age and consent are stored after Launch but before the first wait, so that the start goes on
    // to the main menu without asking for them. Times beyond 24h fall on later days: 36h is noon
    // on 6 January.
    Launch();
    Prefs::SetInt("USER_SELECTED_AGE_2", 30);
    Prefs::SetInt("PRIVACY_CONSENT", 1);
    WallClock::SetLocal(*WallClock::Parse("2027-01-05T00:00:00") + time);
    if (timeService) WebRequest::SetScript(timeService);
    AwaitScreen("screenMainMenu");
    AwaitScene(1);
  }

  void WatchAd() {
    // The ad pays only after it has run for a while. Closing it at once, as the coin test does,
    // pays nothing.
    pilot->Wait(6);
    Tap("Close");
  }

  void AcceptPopUp() {
    AwaitScreen("receivedRewardsScreen");
    Tap("OnContinueButtonClicked");
  }
};

TEST_F(Rewards, ARunAdvancesATaskWhoseExperienceBringsALevelAfterThePopUp) {
  constexpr int kDriveTenKilometres = 15;
  LaunchAt(12h);
  for (int slot = 0; slot < 7; ++slot)
    Prefs::SetInt(fmt::format("SELECTED_DAILY_TASKS{}", slot), slot ? slot + 21 : kDriveTenKilometres);
  DailyTasksProgressTracker::Instance()->SetTaskProgress(kDriveTenKilometres, 9.9f);
  Prefs::SetInt("PLAYER_XP", 190);

  LoadScene(4);
  // Sixteen seconds at 70 km/h are about 310 m, more than the 0.1 km that the task still lacks.
  HighwayDriver(*pilot, {.cruisingSpeed = 70}).DriveUntil([] { return false; }, 16);
  pilot->Press(Key::Escape);
  Tap("LoadHomeScene");
  AwaitScene(1);
  if (pilot->State().screen != "screenMainMenu") Tap("OnBackButtonPressed");
  // Read after the run, so that any gold it paid stays out of the sums below.
  const int before = Gold();

  Tap("OpenScreen:dailyTasksScreen");
  Tap("ClaimRewardsButtonClicked");
  pilot->Wait(3);
  EXPECT_EQ(Gold(), before + 1200);
  ExpectTidy();
  AwaitScreen("receivedRewardsScreen");
  pilot->Press(Key::Escape);  // the keys close both celebrations as their buttons do
  AwaitScreen("levelUpUIScreen");
  pilot->Wait(1);
  ExpectTidy();
  pilot->Press(Key::Escape);
  pilot->Wait(2);
  EXPECT_TRUE(ShowsText("(1/7)"));
  EXPECT_FALSE(Shows("ClaimRewardsButtonClicked"));

  LaunchAt(13h);
  pilot->Wait(2);
  EXPECT_EQ(pilot->State().screen, "screenMainMenu");
  // The level's 1500 came once on top of the task's 1200, 2700 in all, and the new start shows no
  // second celebration.
  EXPECT_EQ(Gold(), before + 1200 + 1500);
  EXPECT_EQ(PlayerExperienceLevelManager::GetPlayerLevel(), 2);
}

TEST_F(Rewards, TheMainRewardPaysOnceAndMidnightBringsNewTasks) {
  LaunchAt(23h + 59min + 30s);
  Prefs::SetInt("PLAYER_XP", 0);
  // Marks level 2 as already rewarded, so that experience gained here cannot add that level's gold
  // to the sum below.
  Prefs::SetBool("has_player_received_rewards_for_level2", true);
  for (const int id : DailyTasksManager::SelectedTaskIDs())
    DailyTasksProgressTracker::Instance()->SetTaskProgress(id, 1e9f);
  Tap("OpenScreen:dailyTasksScreen");
  Tap("ClaimMainRewards");
  AcceptPopUp();
  pilot->Wait(1);
  ExpectTidy();
  EXPECT_EQ(Gold(), 6500);
  EXPECT_FALSE(Shows("ClaimMainRewards"));
  EXPECT_TRUE(ShowsText("(7/7)") && ShowsText("00:00:"));

  // Carries the clock from shortly after 23:59:30 past midnight with the screen left open, so the
  // list must renew itself.
  pilot->Wait(30);
  EXPECT_TRUE(ShowsText("(0/7)") && ShowsText("23:59:"));
}

TEST_F(Rewards, AClaimedTaskKeepsItsRowUntilTheScreenIsOpenedAgain) {
  LaunchAt(12h);
  for (int slot = 0; slot < 7; ++slot) Prefs::SetInt(fmt::format("SELECTED_DAILY_TASKS{}", slot), slot + 1);
  for (const int done : {3, 5}) DailyTasksProgressTracker::Instance()->SetTaskProgress(done, 1e9f);
  const auto rows = [] {
    std::vector<std::pair<std::string, bool>> names;  // and whether claimed
    for (const Object* row : Scenes::Find<DailyTasksListManager>()->itemsContainer->Children()) {
      const auto& item = *row->Get<DailyTasksListItem>();
      // Cuts the title before its first " <", so that only the plain name is compared. A title
      // without one stays whole.
      names.emplace_back(item.title->text.substr(0, item.title->text.find(" <")), item.rewardClaimedIcon->ActiveSelf());
    }
    return names;
  };
  Tap("OpenScreen:dailyTasksScreen");
  auto expected = rows();
  Tap("ClaimRewardsButtonClicked");
  AcceptPopUp();
  AwaitScreen("dailyTasksScreen");
  pilot->Wait(1);
  const auto shown = rows();
  // Carries the place of the first claimed row over to the list from before the claim. With no
  // claimed row this is the end, which the next check catches.
  const auto claimed =
      expected.begin() + (std::ranges::find(shown, true, &std::pair<std::string, bool>::second) - shown.begin());
  ASSERT_NE(claimed, expected.end());
  claimed->second = true;
  EXPECT_EQ(shown, expected) << "claiming moves no row";

  Tap("OnBackButtonPressed");
  AwaitScreen("screenMainMenu");
  Tap("OpenScreen:dailyTasksScreen");
  // Moves the claimed row to the end and keeps the others in order: A, B, C, D with B claimed
  // becomes A, C, D, B.
  std::ranges::rotate(claimed, claimed + 1, expected.end());
  EXPECT_EQ(rows(), expected) << "the claimed one goes last";
}

TEST_F(Rewards, TheCalendarGivesOneRewardADayForFourWeeks) {
  for (int day = 0; day < 28; ++day) {
    // Day n starts after n days and n hours, so day 23 is at 23:00 and day 24 at 0:00 two dates
    // later. The gap must not cost a reward.
    LaunchAt(day * 25h);  // which misses a day along the way
    const int before = Gold();
    Tap("OpenScreen:dailyRewardsScreen");
    if (day == 0) {
      pilot->Wait(1);
      ExpectTidy();
      Tap("OnDoubleRewardClicked");
      WatchAd();
    } else {
      Tap("OnClaimRewardClicked");
    }
    AcceptPopUp();
    if (day < 2) {
      EXPECT_EQ(Gold() - before, day == 0 ? 2 * 1000 : 1500);
      // One hour later is still the same date, so nothing more may be offered.
      LaunchAt(day * 25h + 1h);
      Tap("OpenScreen:dailyRewardsScreen");
      Await("tomorrow", [&] { return ShowsText("Come back tomorrow"); });
      EXPECT_FALSE(Shows("OnClaimRewardClicked"));
    }
  }
  EXPECT_TRUE(PlayerVehiclesManager::Instance()->GetVehicleByID(6)->IsBought());

  LaunchAt(40 * 24h);
  Tap("OpenScreen:dailyRewardsScreen");
  pilot->Wait(1);
  EXPECT_TRUE(ShowsText("DAY 28"));
  EXPECT_FALSE(Shows("OnClaimRewardClicked"));
}

TEST_F(Rewards, TheCalendarWaitsForASoundReplyThatAgreesWithTheDevice) {
  const std::vector<std::string> replies{"<html>", R"({"year": "soon"})", R"({"year": 2027, "month": 1, "day": 5})"};
  size_t asked = 0;
  const auto service = [&](const WebQuery& query) {
    // Only queries with a form count and use up replies; the others get an empty object. From the
    // third on, the last reply is repeated.
    return WebReply{.body = query.form.empty() ? "{}" : replies[std::min(asked++, replies.size() - 1)]};
  };
  LaunchAt(12h, service);
  Prefs::SetInt("USER_RECEIVED_REWARDS_COUNT", -9);
  Tap("OpenScreen:dailyRewardsScreen");
  pilot->Wait(10);
  EXPECT_FALSE(Shows("OnClaimRewardClicked"));
  Tap("OnClaimRewardClicked");
  // Two unusable replies and then the sound one. The stored count of -9 then becomes 1 and not -8,
  // as if it had been 0.
  EXPECT_EQ(asked, 3u);
  EXPECT_EQ(Prefs::GetInt("USER_RECEIVED_REWARDS_COUNT"), 1);

  LaunchAt(36h, service);  // the device's clock turned forward
  Tap("OpenScreen:dailyRewardsScreen");
  pilot->Wait(5);
  // The service still says 5 January while the device says 6, so even a well-formed answer offers
  // nothing.
  EXPECT_EQ(asked, 4u);
  EXPECT_FALSE(Shows("OnClaimRewardClicked"));
}

TEST_F(Rewards, ATimeWithAFieldOutOfRangeIsNoAnswer) {
  // The first three add up to the device's date as year x 10000 + month x 100 + day.
  const std::pair<std::string, bool> replies[] = {{R"({"year": 2026, "month": 101, "day": 5})", false},
                                                  {R"({"year": 2027, "month": 0, "day": 105})", false},
                                                  {R"({"year": 2028, "month": -99, "day": 5})", false},
                                                  {R"({"year": 2027, "month": 1, "day": 5, "hour": 24})", false},
                                                  {R"({"year": 2027, "month": 1, "day": 5, "hour": 12})", true}};
  // For example 2026 x 10000 + 101 x 100 + 5 = 20270105, the same sum as for the true date, so
  // comparing sums alone would let it through.
  for (const auto& [reply, isTime] : replies) {
    Launch();
    // One reward taken at noon on 4 January makes the second due on the 5th, so only the reply
    // decides whether it is offered.
    Prefs::SetInt("USER_RECEIVED_REWARDS_COUNT", 1);
    DailyRewardsManager::SaveTime("USER_RECEIVED_REWARD_TIME", {2027, 1, 4, 12, 0, 0});
    LaunchAt(12h, [&](const WebQuery& query) { return WebReply{.body = query.form.empty() ? "{}" : reply}; });
    Tap("OpenScreen:dailyRewardsScreen");
    pilot->Wait(2);
    EXPECT_EQ(Shows("OnClaimRewardClicked"), isTime) << reply;
  }
  Tap("OnClaimRewardClicked");
  EXPECT_EQ(Prefs::GetInt("USER_RECEIVED_REWARDS_COUNT"), 2);
}

TEST_F(Rewards, FiveAdsFinishTheTrackUntilMidnight) {
  LaunchAt(23h + 57min);
  Tap("OpenMenu");
  for (int point = 0; point < 5; ++point) {
    Tap("ShowAdClicked");
    WatchAd();
    AcceptPopUp();
  }
  Await("the end of the track", [&] { return ShowsText("(5/5)"); });
  ExpectTidy();
  EXPECT_FALSE(Shows("ShowAdClicked"));
  EXPECT_EQ(Gold(), 1000 + 9500);
  EXPECT_EQ(Diamonds(), 20 + 15);

  pilot->Wait(180);
  EXPECT_TRUE(ShowsText("(0/5)"));
  EXPECT_TRUE(Shows("ShowAdClicked"));
}

TEST_F(Rewards, APointOfTheTrackThatIsNeitherGoldNorDiamondsMovesOnButPaysNothing) {
  LaunchAt(12h);
  Scenes::Find<ADTVMenu>()->rewardsItems[0].rewardType = RewardItemView::Reward::ExperiencePoints;
  Tap("OpenMenu");
  Tap("ShowAdClicked");
  WatchAd();
  AcceptPopUp();
  Await("the next point", [&] { return ShowsText("(1/5)"); });
  EXPECT_EQ(PlayerExperienceLevelManager::GetExperiencePointsAmount(), 0);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Diamonds(), 20);
}

TEST_F(Rewards, ACoinIsDrivenThroughAndPaysOnceForAnAdWatchedToItsEnd) {
  // Only active coins are listed, so index 0 is the next one left after a coin has been taken.
  const auto coins = [] { return Scenes::Find<LootManager>()->Owner().GetAllInChildren<LootItem>(Search::Active); };
  const auto driveThrough = [&](const Object& coin) {
    VehicleScene::Instance().Transport(coin.Position() - 7.f * kForward, {});
    pilot->SetKey(Key::Up, true);
    Await("the offer", [&] { return Shows("OnClaimClicked"); });
    pilot->SetKey(Key::Up, false);
    // The coin goes as soon as the offer opens, whether or not it is paid for later.
    EXPECT_FALSE(coin.ActiveSelf());
  };
  const auto visit = [&](int world) {
    LaunchAt(12h);
    LoadScene(world);
    Await("the car", [] { return bool(VehicleScene::Instance().activePlayerVehicle); });
  };
  const auto [firstWorld, secondWorld] = SceneLoader::OpenWorldGameScenesBuildIndexes;

  visit(firstWorld);
  const int gold = Gold(), diamonds = Diamonds();
  ASSERT_EQ(coins().size(), 10u);
  driveThrough(coins()[0]->Owner());
  EXPECT_TRUE(ShowsText("+5000"));
  ExpectTidy();
  Tap("OnClaimClicked");
  Tap("Close");
  EXPECT_EQ(Gold(), gold) << "the ad was skipped";
  Tap("OnClaimClicked");
  WatchAd();
  pilot->Wait(0.5);
  EXPECT_EQ(Gold(), gold + 5000);
  EXPECT_FALSE(Shows("OnClaimClicked"));

  driveThrough(coins()[0]->Owner());
  Tap("CloseLoot");
  EXPECT_EQ(coins().size(), 8u);

  visit(secondWorld);
  // The declined coin is back after the restart, which leaves 10 - 1 = 9, and a coin paid for in
  // one world is missing in the other too.
  ASSERT_EQ(coins().size(), 9u) << "only the one that was paid for is gone";
  driveThrough(coins()[0]->Owner());
  Tap("OnClaimClicked");
  WatchAd();
  pilot->Wait(0.5);
  EXPECT_EQ(Diamonds(), diamonds + 100);
  EXPECT_EQ(Gold(), gold + 5000);
}

}  // namespace
}  // namespace qv
