// Whatever the player, the device or the saved game hands it, the game stays playable.
#include <thread>

#include "engine/store/prefs.h"
#include "gameplay/career/levels_manager.h"
#include "packages/device/consent.h"
#include "packages/device/installed.h"
#include "packages/device/local_game_services.h"
#include "tests/support/game/offline_test.h"

namespace qv {
namespace {

using BadStart = OfflineTest;

// Takes each callback and drops it, so whoever waits for an answer waits in vain.
struct SilentConsent : ConsentService {
  void UpdateInformation(Done) override {}

  void ShowFormIfRequired(Done) override {}

  bool IsPrivacyOptionsRequired() const override { return false; }

  void ShowPrivacyOptionsForm(Done) override {}
};

struct ThreadedConsent : SilentConsent {
  // The temporary thread is joined at the end of the statement. The callback therefore runs on
  // another thread, but has finished before this call returns.
  void UpdateInformation(Done done) override { std::jthread(done, "No network"); }

  void ShowFormIfRequired(Done done) override { std::jthread(done, std::nullopt); }
};

struct ReluctantServices : LocalGameServices {
  bool willing = false;

  // A refusal is reported at once as a finished sign-in that failed, so nobody is left waiting for
  // it.
  void SignIn() override { willing ? LocalGameServices::SignIn() : onSignInFinished.Raise(false); }
};

TEST_F(BadStart, AnAgeThatIsNoneIsNotTaken) {
  // Besides the two that are not numbers, these are the nearest values outside the range, which
  // runs from 3 to 120.
  for (const char* age : {"", "abc", "2", "121"}) {
    SCOPED_TRACE(age);
    Launch();
    Tap("inputField");
    pilot->Type(age);
    pilot->Press(Key::Return);
    pilot->Wait(3);
    EXPECT_FALSE(pilot->FindWidget("SubmitButtonClicked").value().usable);
    EXPECT_FALSE(Prefs::Has("USER_SELECTED_AGE_2"));
  }
}

TEST_F(BadStart, ARefusedAgeIsCorrectedWhereItStands) {
  for (const Platform platform : {Platform::Desktop, Platform::Android}) {
    options.platform = platform;
    Launch();
    Tap("inputField");
    pilot->Type("2");
    // The hint must not appear while the player is still typing, only once the entry has been
    // handed in.
    EXPECT_FALSE(ShowsText("Enter an age from 3 to 120."));
    pilot->Press(Key::Return);
    EXPECT_TRUE(ShowsText("Enter an age from 3 to 120."));
    pilot->Type("5");  // the field still has the keyboard
    EXPECT_FALSE(ShowsText("Enter an age from 3 to 120."));
    pilot->Press(Key::Return);
    // The 5 was added to the 2 that was left standing, which makes 25.
    EXPECT_EQ(Prefs::GetInt("USER_SELECTED_AGE_2"), 25);
    // With the age stored, the next launch would not ask for it again.
    Prefs::DeleteAll();
  }
}

TEST_F(BadStart, ConsentThatNeverAnswersOrAnswersFromAnotherThreadHoldsNobodyUp) {
  Launch();
  Install<ConsentService, SilentConsent>();
  PassFirstStart();
  // The clock starts anew with each launch. Silence has to be waited out for more than 10 s, while
  // an answer from another thread below gets the game going sooner.
  EXPECT_GT(Clock::RealNow(), 10);

  Launch();
  Install<ConsentService, ThreadedConsent>();
  PassFirstStart();
  EXPECT_LT(Clock::RealNow(), 10);
  ChooseRun(Mode::Endless, TrafficMode::OneWay, 3);
}

TEST_F(BadStart, WithoutSignInOnlyOnlinePlayIsClosed) {
  options.platform = Platform::Android;
  Launch();
  // The reference is kept so that the same service can change its mind later, without another
  // launch.
  auto& services = Install<GameServices, ReluctantServices>();
  PassFirstStart();
  Tap("OpenScreen:screenGameModeSelection");
  Tap("OpenMultiplayerModeScreen");
  pilot->Wait(0.5);
  EXPECT_TRUE(ShowsText("game profile") && !Shows("OpenLeaderboards"));
  Tap("OpenTroubleShootButtonClicked");
  ExpectTidy();

  services.willing = true;
  Tap("SignIn");
  EXPECT_TRUE(Shows("OpenLeaderboards"));
  Tap("OpenMultiplayerModeScreen");
  AwaitScreen("screenMultiplayerMode");
}

TEST_F(BadStart, StoredValuesOutOfRangeStillLeadToARunAndItsGold) {
  const Prefs::Value kValues[] = {-7, std::numeric_limits<int>::max(), std::string("rubbish")};
  for (const Prefs::Value& value : kValues) {
    Launch();
    for (const char* key :
         {"GAME_MODE_INDEX", "TRAFFIC_MODE_INDEX", "CAR_ID_SELECTED_BY_USER", "MAIN_CASH", "BEST_SCORE_3",
          "LEV_IS_UNL_0_1", "controllerTypeIndex", "speedometerType", "steeringSensitivity1", "graphicsQualityIndex",
          "screenResolutionIndex", "antiAliasingIndex", "cameraFarDistanceIndex"}) {
      Prefs::Set(key, value);
    }
    PassFirstStart();
    // None of the three values may count as an unlocked level.
    EXPECT_FALSE(LevelsManager::IsLevelUnlocked(0, 1));
    // Read only after the start, because the stored cash is one of the spoiled values.
    const int gold = Gold();
    for (const char* screen : {"screenGameModeSelection", "screenTrafficSelection", "screenMapSelection"}) {
      Tap(std::string("OpenScreen:") + screen);
    }
    Tap("StartGame");
    AwaitStart(3);
    // The spoiled mode could have led to any kind of run. Time attack with 3 s left ends by
    // itself.
    Handler().mode = Mode::TimeAttack;
    pilot->SetKey(Key::Up, true);
    Player().timeLeft = 3;
    AwaitScreenPastAds("gameResultsScreen");
    // The sum is made in 64 bits and capped. Starting from 2147483647 with 50 earned, the gold has
    // to stay at 2147483647 rather than wrap to a negative number.
    EXPECT_EQ(Gold(), std::min<int64_t>(int64_t{gold} + NumberIn("finalCashText"), std::numeric_limits<int>::max()));
    EXPECT_GT(Player().distance, 0.02f);
  }
}

}  // namespace
}  // namespace qv
