/*
 * Plays out the end of a run, from the game over through the offers of ads to the results and
 * home, with ads whose events the test raises by hand. It watches that gold, scores and revival
 * are each granted once and only when due. LaunchWithAds has to come first in each test, as it
 * sets the ads and the gold that later checks count from.
 */
#include "app/ui/ui_manager.h"
#include "engine/store/prefs.h"
#include "gameplay/run/game_scene_manager.h"
#include "packages/device/installed.h"
#include "packages/device/local_game_services.h"
#include "services/game_services.h"
#include "tests/support/game/offline_test.h"
#include "tests/support/game/scripted_ads.h"

namespace qv {
namespace {

class RunEnd : public OfflineTest {
 protected:
  static constexpr int kRunGold = 1400;

  // The scripted ads go in after the launch and before the first start is passed. The gold is read
  // last, so later differences hold nothing from before the run.
  void LaunchWithAds(ScriptedAds::Fault fault = ScriptedAds::Fault::None) {
    Launch();
    ads = &Install<AdsService, ScriptedAds>();
    ads->fault = fault;
    PassFirstStart();
    goldBefore = Gold();
  }

  // Ends a run that is worth kRunGold.
  void EndRun(Mode mode) {
    StartOnEmptyRoad(mode);
    // kRunGold belongs to the totals set here, so they have to be changed together.
    Player().highSpeedTotal = 10;
    Player().distance = 2.5f;
    Player().nearMisses = 7;
    Player().score = 1234.7f;
    Player().OnGameOver();
  }

  size_t ScoresOn(const char* leaderboard) const {
    return dynamic_cast<LocalGameServices&>(NativeGameServices()).BestScores(leaderboard).size();
  }

  ScriptedAds* ads = nullptr;
  int goldBefore = 0;
};

TEST_F(RunEnd, ARunIsPaidAndRankedOnceHoweverOftenItsResultsOpen) {
  LaunchWithAds();
  EndRun(Mode::TimeAttack);
  AwaitScreen("gameResultsScreen");
  const GameSceneManager& coordinator = *GameSceneManager::Instance();
  // Both screens are opened again after the run was paid. Paying or ranking on opening would show
  // up as a second 1400 or a second score.
  for (UIScreen* screen : {coordinator.gameFinishedMessageScreen, coordinator.gameResultsScreen}) {
    pilot->Wait(0.5);
    UIManager::Instance()->OpenScreen(screen);
  }
  pilot->Wait(0.5);
  EXPECT_EQ(Gold(), goldBefore + kRunGold);
  EXPECT_EQ(TextOf("finalCashText"), "1 400");
  // The same 1234.7 is rounded for the screen but cut to 1234 in the store.
  EXPECT_EQ(TextOf("Result:Score"), "1235");
  EXPECT_EQ(Prefs::GetInt("BEST_SCORE_4"), 1234);
  EXPECT_EQ(ScoresOn(Leaderboard::kTimeAttack), 1);
  EXPECT_EQ(ScoresOn(Leaderboard::kUntilCrash), 0);
}

TEST_F(RunEnd, GoldIsTripledOnceWhateverIsPressedWhileARewardIsLate) {
  LaunchWithAds();
  EndRun(Mode::TimeAttack);
  Tap("WatchAdAndMultiplyCash");
  ads->Rewarded().onClosed.Raise();
  pilot->Wait(4);
  EXPECT_EQ(Gold(), goldBefore + kRunGold) << "an ad that was closed early pays nothing";

  Tap("WatchAdAndMultiplyCash");
  // This ad is closed before its reward has come, and the button is pressed again meanwhile. Two
  // rewards then arrive, but the run may pay only 3 * 1400 = 4200 in total.
  ads->Rewarded().onClosed.Raise();
  Tap("WatchAdAndMultiplyCash");
  for (int ad = 0; ad < 2; ++ad) {
    ads->Rewarded().onRewarded.Raise();
    ads->Rewarded().onClosed.Raise();
    pilot->Wait(4);
  }
  EXPECT_EQ(Gold(), goldBefore + 3 * kRunGold);
  EXPECT_FALSE(Shows("WatchAdAndMultiplyCash"));
}

TEST_F(RunEnd, ALateRewardDoesNotReviveARunThatWasGivenUp) {
  LaunchWithAds();
  EndRun(Mode::Endless);
  Tap("WatchAdAndResumeGame");
  ads->Rewarded().onClosed.Raise();
  // Skipping gives the run up, so the reward raised after it has nothing left to revive.
  Tap("SkipGameResumer");
  ads->Rewarded().onRewarded.Raise();
  pilot->Wait(1);
  EXPECT_EQ(pilot->State().screen, "gameResultsScreen");
  EXPECT_TRUE(Player().gameOver);
}

TEST_F(RunEnd, AdsThatFailLeaveEveryScreenAWayOn) {
  for (const auto fault : {ScriptedAds::Fault::FailsToLoad, ScriptedAds::Fault::FailsToShow}) {
    LaunchWithAds(fault);
    for (int run = 1; run <= 2; ++run) {  // the second has an interstitial
      EndRun(Mode::Endless);
      for (const char* button : {"WatchAdAndResumeGame", "SkipGameResumer", "WatchAdAndMultiplyCash",
                                 "SkipCashMultiplier", "GoToHomeScene"}) {
        Tap(button);
      }
      AwaitScene(1);
      EXPECT_EQ(Gold(), goldBefore + run * kRunGold);
    }
    // The bool stands for a count: an interstitial that loads is tried once over the two runs, one
    // that fails to load is not tried at all.
    EXPECT_EQ(ads->Interstitial().shows, fault == ScriptedAds::Fault::FailsToShow);
  }
}

TEST_F(RunEnd, TheBombHealsAtSpeedGoesOffBelowItAndLeadsToUnrankedResults) {
  LaunchWithAds();
  StartOnEmptyRoad(Mode::Bomb);
  const auto healthAfterASecondAt = [&](float kmh, float health) {
    SendCar(1.8f, kmh);
    // Two frames let the game take in the new speed before the health is set, so the second
    // measured starts from the given value.
    pilot->Frames(2);
    Player().bombHealth = health;
    pilot->Wait(1);
    return Player().bombHealth;
  };
  // This call has to stay first, because the 120 km/h of the next one arms the bomb.
  EXPECT_EQ(healthAfterASecondAt(60, 50), 50) << "it is not armed yet";
  EXPECT_NEAR(healthAfterASecondAt(120, 50), 55, 0.2f);
  EXPECT_EQ(healthAfterASecondAt(120, 99), 100);
  // In one second the bomb heals by 5 at speed and loses 10 below it. The results stop at 100 and
  // at 0: 99 + 5 gives 100, and 5 - 10 gives 0.
  EXPECT_NEAR(healthAfterASecondAt(60, 50), 40, 0.2f);
  EXPECT_EQ(healthAfterASecondAt(60, 5), 0);

  Tap("SkipGameResumer");
  AwaitScreen("gameResultsScreen");
  EXPECT_GT(Gold(), goldBefore);
  EXPECT_EQ(ScoresOn(Leaderboard::kTimeAttack) + ScoresOn(Leaderboard::kUntilCrash), 0);
}

}  // namespace
}  // namespace qv
