/*
 * Follows the game from launch to the home scene through its start-up steps: age, tracking where
 * it applies, consent, then loading. Tests seed a stored age or install a consent service right
 * after Launch, before any frames run, so the steps find them in place. Elapsed time matters
 * throughout, as it tells a step that waits for a person from one that gives up on a silent
 * service.
 */
#include <future>

#include "app/player_age.h"
#include "app/scene_loader.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "packages/device/installed.h"
#include "packages/device/local_cloud.h"
#include "packages/device/local_consent.h"
#include "services/ads/ad_manager.h"
#include "services/game_services.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using COMMON_VARIABLES::PREFERENCES::USER_AGE;
using testing::HasSubstr;

constexpr int kHome = SceneLoader::GarageSceneBuildIndex;

// Answers when the test says so.
struct SlowConsent : LocalConsent {
  // The callbacks are kept here until the test calls them, as late and from whichever thread it
  // likes.
  Done update, form;

  void UpdateInformation(Done done) override { update = std::move(done); }

  void ShowFormIfRequired(Done done) override { form = std::move(done); }
};

// get() blocks until the callback has returned, so the test goes on after the answer, and an
// exception from the callback would surface here.
void OnAnotherThread(const ConsentService::Done& done) { std::async(std::launch::async, done, "an error").get(); }

class StartupTest : public GameTest {
 protected:
  void LaunchAged(Prefs::Value age) {
    Launch();
    Prefs::Set(USER_AGE, std::move(age));
  }

  // Scene 0 with no loader means that not even the change of scene has begun.
  bool IsStillStarting() const { return pilot->State().scene == 0 && !SceneLoader::Instance(); }
};

TEST_F(StartupTest, TheFirstStartAsksAgeAndConsentAndTheSecondNeither) {
  options.platform = Platform::Android;
  Launch();
  Tap("inputField");
  ExpectTidy();
  // The limits 3 and 120 are both accepted, 2 and 121 are not. 120 comes last because it stays in
  // the field and is what gets submitted.
  const std::pair<const char*, bool> entries[] = {{"2", false},  {"121", false}, {"-5", false}, {"-", false},
                                                  {"ab", false}, {"3", true},    {"120", true}};
  for (const auto& [typed, accepted] : entries) {
    // Three presses clear the longest entry, such as "121".
    for (int i = 0; i < 3; ++i) pilot->Press(Key::Backspace);
    pilot->Type(typed);
    EXPECT_EQ(pilot->FindWidget("SubmitButtonClicked")->usable, accepted) << typed;
  }
  Tap("SubmitButtonClicked");
  // An open form waits for its answer well past the ten seconds allowed to a silent service.
  pilot->Wait(30);
  EXPECT_TRUE(IsStillStarting());
  EXPECT_FALSE(AdManager::IsInitialized());
  ExpectTidy();
  Tap("Accept");
  AwaitScene(kHome);
  EXPECT_TRUE(AdManager::IsRewardedAdReady());
  EXPECT_TRUE(NativeGameServices().IsSignedIn());
  EXPECT_THAT(ReadFile(folder.Path() / LocalCloud::kFileName).value(),
              testing::AllOf(HasSubstr("Age=120"), HasSubstr("screen_view\tscreen_name=Garage")));

  Launch();
  AwaitScene(kHome, 3);
}

TEST_F(StartupTest, AStoredAgeThatCannotBeIsAskedAgainAndReturnSubmitsOnlyAGoodOne) {
  // Below the range, above it, and of the wrong type: each counts as no age at all.
  for (const Prefs::Value& age : {Prefs::Value(-7), Prefs::Value(500), Prefs::Value("thirty")}) {
    LaunchAged(age);
    pilot->Wait(0.2);
    ASSERT_TRUE(Shows("inputField"));
  }
  pilot->Type("1");
  pilot->Press(Key::Return);
  EXPECT_FALSE(Shows("Decline"));
  Tap("inputField");
  // The refused "1" is still in the field, so this makes 18.
  pilot->Type("8");
  pilot->Press(Key::Return);
  Tap("Decline");
  AwaitScene(kHome);
  EXPECT_EQ(PlayerAge::Stored(), 18);
}

TEST_F(StartupTest, TrackingIsAStepOnlyForTeenagersAndAdultsOnAnIPhone) {
  // 12 and 13 on the same platform mark the edge of the age limit.
  for (const auto& [platform, age, asked] :
       {std::tuple(Platform::IPhone, 12, false), std::tuple(Platform::IPhone, 13, true),
        std::tuple(Platform::Android, 30, false)}) {
    options.platform = platform;
    LaunchAged(age);
    pilot->Frames(2);
    EXPECT_EQ(Scenes::Find<AppTrackingTransparencyForIOS>()->isReady, asked);
    EXPECT_TRUE(Shows("Accept"));
  }
}

TEST_F(StartupTest, ASilentConsentServiceIsWaitedForTenSecondsAndALateAnswerDoesNoHarm) {
  LaunchAged(30);
  const auto& consent = Install<ConsentService, SlowConsent>();
  pilot->Wait(9.8);
  EXPECT_TRUE(IsStillStarting());
  AwaitScene(kHome, 3);
  EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("start-up proceeds")));

  OnAnotherThread(consent.update);
  OnAnotherThread(consent.form);
  pilot->Wait(0.5);
  // The late answers must not start a second change of scene.
  EXPECT_FALSE(SceneLoader::Instance());
}

TEST_F(StartupTest, ConsentMayFailOnAnotherThread) {
  LaunchAged(30);
  const auto& consent = Install<ConsentService, SlowConsent>();
  pilot->Wait(1);
  OnAnotherThread(consent.update);
  // The failed update still leads to the form, and 20 seconds without an answer to it do not end
  // the wait.
  pilot->Wait(20);
  EXPECT_TRUE(IsStillStarting());
  OnAnotherThread(consent.form);
  AwaitScene(kHome, 3);
}

TEST_F(StartupTest, TheLoaderWakesAPausedGameAndLoadsOnlyTheLastSceneAskedFor) {
  LaunchToHome();
  std::vector<int> loaded;
  Scenes::Register(90, "Never", [&](Scene&) { loaded.push_back(90); });
  Scenes::Register(91, "Wanted", [&](Scene&) { loaded.push_back(91); });
  Clock::SetScale(0);
  Audio::SetListenerPaused(true);
  Audio::SetListenerVolume(0);

  SceneLoader::LoadScene(90);
  pilot->Wait(1.4);
  EXPECT_FALSE(pilot->FindWidget("OpenSettings")->usable);
  SceneLoader::LoadScene(91);
  // Scene 92 is not registered, so the request is logged as an error and 91 stays the one to load.
  SceneLoader::LoadScene(92);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("92")));
  EXPECT_TRUE(Clock::Scale() == 1 && Audio::ListenerVolume() == 1 && !Audio::ListenerPaused());
  pilot->Wait(1.4);
  // 2.8 seconds have passed since the first request but 1.4 since the second, so a new request
  // starts the wait again.
  EXPECT_THAT(loaded, testing::IsEmpty());
  pilot->Wait(0.8);
  EXPECT_THAT(loaded, testing::ElementsAre(91));
  EXPECT_FALSE(Scenes::Find<SceneLoader>());
}

}  // namespace
}  // namespace qv
