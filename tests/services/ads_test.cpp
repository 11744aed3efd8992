/*
 * Tests how the game starts its ad service, loads ads and settles what each ad leads to. A
 * scripted service takes the place of the real one: a test sets its fault, or raises the callbacks
 * for reward, close and failure by hand, in whatever order it likes. The manager's answers are
 * gathered as words in one string, so that their order and number can be compared. The last tests
 * play the whole game, with cards of its own for ads.
 */
#include "app/player_age.h"
#include "engine/audio/audio.h"
#include "packages/device/installed.h"
#include "services/ads/ad_manager.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/scripted_ads.h"

namespace qv {
namespace {

using Fault = ScriptedAds::Fault;
using testing::ElementsAre;

// Being Trackable lets the fixture own its subscriptions to the manager's static events.
class AdManagerTest : public EngineTest, public Trackable {
 protected:
  AdManagerTest() {
    AdManager::RewardedAdCompleted.Subscribe(*this, [this] { outcomes += "completed "; });
    AdManager::RewardedAdSkipped.Subscribe(*this, [this] { outcomes += "skipped "; });
  }

  // The age has to be stored before the start, because the setup of the service depends on it.
  static void Start(int age = 30) {
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::USER_AGE, age);
    AdManager::InitializeAds();
  }

  // Installed as the fixture is made, so it is in place before Start looks for a service.
  ScriptedAds& ads = Install<AdsService, ScriptedAds>();
  std::string outcomes;
};

TEST_F(AdManagerTest, TheServiceStartsOnlyWithAnAgeAndIsToldWhatSuitsIt) {
  Start(-1);
  EXPECT_FALSE(AdManager::IsInitialized());
  // The ages lie on both sides of each limit: PG begins at 7, T at 12 and MA at 16. Being treated
  // as a child ends at 13, so 12 is a child with a T rating.
  const std::tuple<int, const char*, const char*> cases[] = {{6, "true", "G"},   {7, "true", "PG"},  {11, "true", "PG"},
                                                             {12, "true", "T"},  {13, "false", "T"}, {15, "false", "T"},
                                                             {16, "false", "MA"}};
  for (const auto& [age, child, rating] : cases) {
    // The old manager has to be gone, with a frame for it to go in, or the next start would not
    // set up the service anew.
    AdManager::Instance()->Owner().Destroy();
    Frames();
    Start(age);
    EXPECT_EQ(ads.Setup().at("child_directed"), child) << age;
    EXPECT_EQ(ads.Setup().at("is_deviceid_optout"), child) << age;
    EXPECT_EQ(ads.Setup().at("max_ad_content_rating"), std::string("MAX_AD_CONTENT_RATING_") + rating) << age;
  }
}

TEST_F(AdManagerTest, AFailedStartHoldsNobodyUpAndIsTriedAgainInAMinute) {
  ads.fault = Fault::FailsToStart;
  Start();
  Frames();
  // Taken out of the log, since an error left there fails the test.
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("No network")));
  bool wentOn = false;
  // Without a service an interstitial lets the caller go on at once, within the call, while a
  // rewarded ad is refused by returning false.
  AdManager::ShowInterstitialAd([&] { wentOn = true; });
  EXPECT_TRUE(wentOn);
  EXPECT_FALSE(AdManager::ShowRewardedThen(*this, {}));

  ads.fault = Fault::None;
  // One second more than the minute, for the loads that follow the start.
  Run(61);
  EXPECT_TRUE(AdManager::IsRewardedAdReady() && AdManager::IsInterstitialAdReady());
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedEverMoreSlowlyAndDoNotMultiply) {
  ads.fault = Fault::FailsToLoad;
  Start();
  auto& ad = ads.Rewarded();
  // Loads fall at about 0, 2, 6, 14 and 30 seconds. Another doubling would put the next at 62, so
  // 59 seconds show exactly four waits.
  Run(59);
  std::vector<int> waits;
  for (size_t i = 1; i < ad.loadTimes.size(); ++i) waits.push_back(RoundToInt(ad.loadTimes[i] - ad.loadTimes[i - 1]));
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16));

  // By now the waits have stopped growing. Two to four loads in two minutes show that there is
  // still a single chain of retries.
  Run(600);
  ad.loadTimes.clear();
  Run(120);
  EXPECT_THAT(ad.loadTimes.size(), testing::AllOf(testing::Ge(2u), testing::Le(4u)));
}

TEST_F(AdManagerTest, InterstitialsArePacedAndEveryRequestGoesOnOnce) {
  Start();
  // Neither value is the usual one, so the check at the end can tell restoring from resetting.
  Audio::SetListenerVolume(0.5f);
  Audio::SetListenerPaused(true);
  auto& ad = ads.Interstitial();
  ad.staysOnScreen = true;
  std::vector<int> served;
  int continuations = 0;
  for (int request = 1; request <= 10; ++request) {
    AdManager::ShowInterstitialAd([&] { ++continuations; });
    // The count has already risen, so this request went on without an ad.
    if (continuations == request) continue;
    served.push_back(request);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    // A request made while an ad is on screen goes on at once and does not disturb the ad. One "+"
    // for each of the four ads served.
    AdManager::ShowInterstitialAd([&] { outcomes += "+"; });
    // The fourth request's ad fails to display, which has to release the caller just as closing
    // does.
    request == 4 ? ad.onDisplayFailed.Raise("broken") : ad.onClosed.Raise();
    ASSERT_EQ(continuations, request);
  }
  EXPECT_THAT(served, ElementsAre(2, 4, 7, 10));
  EXPECT_EQ(outcomes, "++++");
  EXPECT_TRUE(Audio::ListenerVolume() == 0.5f && Audio::ListenerPaused());
}

TEST_F(AdManagerTest, EachRewardedAdHasExactlyOneOutcome) {
  Start();
  // With game time stopped, the wait for a late reward has to run on real time.
  Clock::SetScale(0);
  auto& ad = ads.Rewarded();
  // Reward, Close, Fail, and a dot for two seconds.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"R..", ""},
      {"C", "completed "},  // the same ad: nothing is paid until it closes
      {"C.R..", "completed "},
      {"C..", "skipped "},
      {"C..R..", "skipped "},
      {"RRCCR..", "completed "},
      {"FC..", "skipped "}};
  // A reward may come after the close: 2 seconds later it still counts, 4 seconds later the ad has
  // been settled as skipped. Repeated callbacks change nothing, so "RRCCR.." still gives one
  // "completed".
  for (const auto& [script, expected] : cases) {
    AdManager::ShowRewardedAd();
    for (const char step : script) {
      if (step == 'R') ad.onRewarded.Raise();
      if (step == 'C') ad.onClosed.Raise();
      if (step == 'F') ad.onDisplayFailed.Raise("broken");
      if (step == '.') Run(2);
    }
    // Emptied after each script, as the scripts share one manager and the second one closes the ad
    // that the first left open.
    EXPECT_EQ(std::exchange(outcomes, ""), expected) << script;
  }
  EXPECT_EQ(Audio::ListenerVolume(), 1);
}

TEST_F(AdManagerTest, AnOfferPressedAgainDuringTheGraceWaitPaysOnce) {
  Start();
  int paid = 0, refused = 0;
  const auto offer = [&] {
    return AdManager::ShowRewardedThen(
        *this, [&] { ++paid; }, [&] { ++refused; });
  };
  EXPECT_TRUE(offer());
  EXPECT_FALSE(offer());
  ads.Rewarded().onClosed.Raise();
  // One second is within the wait for a late reward, so the first ad is still undecided when the
  // next offer is made. It then ends as skipped, and the reward below belongs to the new ad.
  Run(1);
  EXPECT_TRUE(offer());
  ads.Rewarded().onRewarded.Raise();
  ads.Rewarded().onClosed.Raise();
  Run(5);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(outcomes, "skipped completed ");
}

using HouseAdTest = GameTest;

TEST_F(HouseAdTest, ARewardedCardPaysOnlyIfWatchedAndAnInterstitialHoldsToItsEnd) {
  LaunchToHome();
  int paid = 0;
  for (const double watched : {4.0, 5.5}) {
    ASSERT_TRUE(AdManager::ShowRewardedThen(*AdManager::Instance(), [&] { ++paid; }));
    pilot->Wait(watched);
    ExpectTidy();
    EXPECT_EQ(TextOf("AdCountdown"), watched < 5 ? "Reward in 2" : "Reward earned");
    Tap("Close");
    // Longer than the wait for a late reward, so a card closed early has been settled by now.
    pilot->Wait(4);
    // The count runs on over both rounds: 0 after the first card and 1 after the second.
    EXPECT_EQ(paid, watched > 5);
  }

  int wentOn = 0;
  // The first request goes on without an ad and the second brings the card, which Escape does not
  // close.
  for (int i = 0; i < 2; ++i) AdManager::ShowInterstitialAd([&] { ++wentOn; });
  pilot->Wait(2);
  pilot->Press(Key::Escape);
  EXPECT_EQ(wentOn, 1);
  Tap("Close");
  EXPECT_EQ(wentOn, 2);
}

TEST_F(HouseAdTest, TheTestSuiteOpensOnlyInDevelopmentBuilds) {
  const auto tapCorner = [&](int times) {
    for (int i = 0; i < times; ++i) pilot->Tap(Vec2(5, 715));
  };
  LaunchToHome();
  tapCorner(5);
  pilot->Press(Key::F9);
  EXPECT_FALSE(Shows("PreviewRewarded"));
  Tap("OpenSettings");
  Tap("CloseAndOpenScreen:aboutScreen");
  pilot->Wait(0.5);
  EXPECT_FALSE(Shows("AdsTestSuiteButton"));

  // Takes effect with the launch that follows.
  options.development = true;
  LaunchToHome();
  tapCorner(4);
  // A tap elsewhere starts the count again, so eight taps in the corner show 4/5. A pause of 2
  // seconds does the same, and only a fifth tap in one go opens the suite.
  pilot->Tap(Vec2(640, 500));
  tapCorner(4);
  EXPECT_TRUE(ShowsText("4/5"));
  pilot->Wait(2);
  tapCorner(4);
  EXPECT_FALSE(Shows("PreviewRewarded"));
  tapCorner(1);
  Tap("CloseView");
  pilot->Press(Key::F9);
  ExpectTidy();
  Tap("PreviewInterstitial");
  Tap("Close");
}

}  // namespace
}  // namespace qv
