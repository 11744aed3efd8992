// The offline game as it is played: by taps and keys alone.
#include "app/settings/settings_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/particles/particle_system.h"
#include "engine/store/prefs.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/hud/game_results_controller.h"
#include "packages/localization/localization.h"
#include "packages/shake/camera_shaker.h"
#include "tests/support/game/offline_test.h"
#include "tests/support/recording.h"
#include "tools/pilot/highway_driver.h"

namespace qv {
namespace {

constexpr int kHome = 1;
constexpr double kImpactSeconds = 0.8;  // in which a crash is seen and heard before its banner

class OfflineJourney : public OfflineTest {
 protected:
  // A failed ASSERT leaves only this helper, and the test that called it goes on. The driver
  // learns from Handler whether traffic is two-way, so a run must be loaded first.
  void DriveUntilTheEnd() {
    HighwayDriver driver(*pilot, {.cruisingSpeed = 130, .twoWay = Handler().trafficMode == TrafficMode::TwoWay});
    ASSERT_TRUE(driver.DriveUntil([] { return Player().gameOver; }, 120));
  }

  // The screen is read just once, without waiting for it, after the home scene has been reached
  // past any ads.
  void AwaitHome(std::string_view screen) {
    AwaitPastAds("home", [&] { return pilot->State().scene == kHome; });
    AwaitScene(kHome);
    EXPECT_EQ(pilot->State().screen, screen);
  }
};

TEST_F(OfflineJourney, TheFirstStartLeadsToTripledGoldThatOutlastsARestart) {
  Launch();
  Tap("inputField");
  pilot->Type("30");
  Tap("SubmitButtonClicked");
  Tap("Accept");
  AwaitScreen("screenMainMenu");
  const int goldAtFirst = Gold();
  ChooseRun(Mode::Endless, TrafficMode::OneWay, 4);

  Crash();
  EXPECT_EQ(pilot->State().screen, "gameFinishedMessageScreen");
  pilot->Wait(kImpactSeconds);
  ExpectTidyEverywhere();
  EXPECT_TRUE(ShowsText("CRASHED"));
  AwaitScreenPastAds("resumeGameScreen");
  ExpectTidyEverywhere();
  // Kept because a resumed run must go on counting from here: the second crash has to lie further
  // along than this.
  const float distanceAtCrash = Player().distance;
  WatchAd("WatchAdAndResumeGame");
  AwaitScreen("gamePlayScreen");

  Crash();
  EXPECT_GT(Player().distance, distanceAtCrash);
  AwaitScreenPastAds("gameResultsScreen");
  ExpectTidyEverywhere();
  const int earned = NumberIn("finalCashText");
  const int score = int(Player().score);
  // With nothing earned, tripling could not be told from leaving the gold alone, and a score of 0
  // would not show that it was stored.
  ASSERT_GT(std::min(earned, score), 0);
  EXPECT_EQ(Gold(), goldAtFirst + earned);

  WatchAd("WatchAdAndMultiplyCash");
  EXPECT_EQ(NumberIn("finalCashText"), 3 * earned);
  ExpectTidyEverywhere();
  Tap("GoToHomeScene");
  AwaitHome("screenGameModeSelection");

  Launch();
  AwaitScreen("screenMainMenu");
  // Tripling takes in the first payment and does not come on top of it: 200 earned gives 200 at
  // the results and 600 in all after the ad.
  EXPECT_EQ(Gold(), goldAtFirst + 3 * earned);
  EXPECT_EQ(Prefs::GetInt("BEST_SCORE_4"), score);
  for (const char* button : {"OpenScreen:screenGameModeSelection", "SelectGameMode:1", "SelectTrafficMode:1"}) {
    Tap(button);
    ExpectTidyEverywhere();
  }
  EXPECT_EQ(TextOf("BestScore:4"), "Best score: " + std::to_string(score));
}

TEST_F(OfflineJourney, TheCrashThatEndsARunIsSeenHeardAndFeltBeforeItsBanner) {
  LaunchToHome();
  for (const bool shakes : {true, false}) {
    ChooseRun(Mode::Endless, TrafficMode::OneWay, 4);
    SettingsManager::Instance()->settings.cameraShakeEnabled = shakes;
    // The setting is written straight into its field, so the event has to be raised by hand for
    // its listeners.
    SettingsManager::OnCameraShakeChanged.Raise();
    Audio::StartRecording();
    Crash();
    const Object& car = Player().Owner();
    EXPECT_GT(car.Find("Sparks")->Get<ParticleSystem>()->LiveCount(), 40) << shakes;
    const Object* crash = car.Find("Crash Sound");
    ASSERT_TRUE(crash);
    EXPECT_TRUE(crash->Get<AudioSource>()->IsPlaying()) << shakes;
    EXPECT_GT(glm::dot(crash->Position() - car.Position(), car.Forward()), 1.2f) << "at the nose, where it struck";
    EXPECT_FALSE(ShowsText("CRASHED"));

    const Object& camera = Scenes::Find<CameraShaker>()->Owner();
    float swing = 0;
    for (int frame = 0; frame < 24; ++frame) {
      pilot->Frames();
      // Keeps the widest turn from rest over 24 frames, as a single frame could catch the shake on
      // its way through the middle.
      swing = std::max(swing, AngleBetween(camera.LocalRotation(), Quat()));
    }
    EXPECT_EQ(swing > 0.6f, shakes) << swing;
    const Recording heard(Audio::StopRecording());
    const double length = double(heard.samples.size()) / kSampleRate;
    // The recording starts before the crash, so the end is the fixed point from which the last 0.4
    // s are taken.
    EXPECT_GT(heard.Between(length - 0.4, length).Peak(), 0.1f);
    pilot->Wait(kImpactSeconds);
    EXPECT_TRUE(ShowsText("CRASHED"));
    // The second pass chooses its run from the home scene again.
    LoadScene(kHome);
  }
}

TEST_F(OfflineJourney, ATimeAttackRunsOutAndOffersNoContinue) {
  LaunchToHome();
  ChooseRun(Mode::TimeAttack, TrafficMode::TwoWay, 5);
  const double start = Clock::Now();
  pilot->Wait(0.5);
  // Half a second in, 59.5 s are left, and the text drops the fraction.
  EXPECT_EQ(TextOf("timeLeftText"), "59S");
  ExpectTidyEverywhere();
  DriveUntilTheEnd();
  EXPECT_NEAR(Clock::Now() - start, 60, 0.1);
  pilot->Wait(1);
  EXPECT_TRUE(ShowsText("TIME'S UP"));

  AwaitScreenPastAds("gameResultsScreen");
  // The run has been paid by now, so skipping the multiplier and playing again must add nothing.
  const int gold = Gold();
  Tap("SkipCashMultiplier");
  Tap("PlayAgain");
  AwaitStart(5);
  EXPECT_EQ(Handler().mode, Mode::TimeAttack);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(OfflineJourney, AFreeRideIsPausedRestartedAndLeft) {
  LaunchToHome();
  const int gold = Gold();
  ChooseRun(Mode::FreeMode, TrafficMode::OneWay, 7);
  // The key stays down through the pause, so the car must stand still in spite of it and drive on
  // once the pause ends.
  pilot->SetKey(Key::Up, true);
  pilot->Wait(4);
  EXPECT_TRUE(Shows("distanceText") && !Shows("scoreText") && !Shows("timeLeftText"));

  pilot->Press(Key::Escape);
  const Vec3 pausedAt = CarPosition();
  ExpectTidyEverywhere();
  EXPECT_EQ(pilot->State().screen, "pauseMenuScreen");
  EXPECT_EQ(CarPosition(), pausedAt);
  pilot->Press(Key::Escape);
  pilot->Wait(1);
  EXPECT_GT(CarPosition().z, pausedAt.z + 10);

  Tap("OpenPauseScreen");
  Tap("RestartGame");
  AwaitStart(7);
  EXPECT_EQ(Handler().mode, Mode::FreeMode);
  EXPECT_LT(Player().distance, 0.01f);

  Tap("OpenPauseScreen");
  Tap("LoadHomeScene");
  AwaitHome("screenGameModeSelection");
  // Leaving from the pause menu must set time running again at its normal rate.
  EXPECT_EQ(pilot->State().timeScale, 1);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(OfflineJourney, APlayerWhoLeavesDuringTheLevelsBannerKeepsItsGold) {
  LaunchToHome();
  const int before = Gold();
  const int reward = LevelsManager::Instance()->Level(0, 0).goldCoinsReward;
  Tap("OpenScreen:screenGameModeSelection");
  Tap("OpenScreen:screenCareerLevelSelection");
  Tap("OnLevelSelected:0:0");
  Tap("LaunchLevel");
  AwaitStart(LevelsManager::Instance()->GetMapIndex(0, 0));
  DriveUntilTheEnd();
  ASSERT_TRUE(ShowsText("LEVEL COMPLETED"));

  LaunchToHome();  // closed before the results, and opened again
  EXPECT_TRUE(LevelsManager::IsLevelCompleted(0, 0));
  // Only the level's reward is in the balance. The gold for the run itself is not there, as the
  // results were never reached.
  EXPECT_EQ(Gold(), before + reward);
}

TEST_F(OfflineJourney, TheCareerPaysALevelOnceMovesOnRetriesAndIsWhereHomeReopens) {
  LaunchToHome();
  const LevelsManager& career = *LevelsManager::Instance();
  // Plays the selected level and returns what was paid beyond the gold of the run itself: going
  // from 1000 to 1800 with 300 for the run leaves 500. The first level must be selected
  // beforehand, with its launch button on offer.
  const auto completeFirstLevel = [&] {
    const int before = Gold();
    Tap("LaunchLevel");
    AwaitStart(career.GetMapIndex(0, 0));
    DriveUntilTheEnd();
    ExpectTidyEverywhere();
    EXPECT_TRUE(ShowsText("LEVEL COMPLETED"));
    AwaitScreenPastAds("gameResultsScreen");
    ExpectTidyEverywhere();
    Tap("SkipCashMultiplier");
    return Gold() - before - GameResultsController::GoldFor(Player());
  };

  Tap("OpenScreen:screenGameModeSelection");
  Tap("OpenScreen:screenCareerLevelSelection");
  Tap("OnLevelSelected:0:1");
  ExpectTidyEverywhere();
  // The second level is still locked, so it can be selected but not launched.
  EXPECT_FALSE(Shows("LaunchLevel"));
  Tap("OnLevelSelected:0:0");
  ExpectTidyEverywhere();
  EXPECT_EQ(completeFirstLevel(), career.Level(0, 0).goldCoinsReward);
  EXPECT_EQ(TextOf("PlayAgain"), "NEXT LEVEL");

  // The second level fails, and is tried again from the message, by a tap and then by a key.
  Tap("PlayAgain");
  // Each pass fails the same level, and the AwaitStart that follows it shows that the retry led
  // back there. Levels count from 0, so level 1 is the second.
  for (const bool byKey : {false, true}) {
    AwaitStart(career.GetMapIndex(0, 1));
    EXPECT_EQ(GamePlayLevelManager::level(), 1);
    Crash();
    pilot->Wait(kImpactSeconds);
    ExpectTidyEverywhere();
    EXPECT_TRUE(ShowsText("LEVEL FAILED"));
    byKey ? pilot->Press(Key::Escape) : Tap("PlayAgain");
  }
  AwaitStart(career.GetMapIndex(0, 1));
  Tap("OpenPauseScreen");
  Tap("LoadHomeScene");
  AwaitHome("screenCareerLevelSelection");
  // Two failures of the second level must not open the third.
  EXPECT_FALSE(LevelsManager::IsLevelUnlocked(0, 2));

  Tap("OnLevelSelected:0:0");
  pilot->Wait(0.5);
  EXPECT_FALSE(ShowsText("Reward"));
  // A replay pays for the run alone. Experience is not given twice either: the total after two
  // completions equals one reward.
  EXPECT_EQ(completeFirstLevel(), 0);
  EXPECT_EQ(Prefs::GetInt("PLAYER_XP"), career.Level(0, 0).experiencePointsReward);

  Tap("GoToHomeScene");
  AwaitHome("screenCareerLevelSelection");
  Tap("OnBackButtonPressed");
  pilot->Wait(0.6);
  EXPECT_EQ(TextOf("careerProgress"), "2%");
  Tap("OnBackButtonPressed");
  AwaitScreen("screenMainMenu");
}

}  // namespace
}  // namespace qv
