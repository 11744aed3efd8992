/*
 * Tests the two prompts that may meet the player at home: the offer of a newer build and the
 * request for a rating. The update tests launch the game against a real web server whose version
 * file they rewrite, while the retry test scripts the replies on a bare engine. The rating tests
 * store the minutes played, launch again and look for the prompt. Links are recorded instead of
 * opened.
 */
#include "app/scene_loader.h"
#include "app/ui/ui_manager.h"
#include "engine/host/application.h"
#include "engine/store/prefs.h"
#include "engine/web/web_request.h"
#include "server/web_server.h"
#include "services/game_update.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr int kHome = SceneLoader::GarageSceneBuildIndex;
constexpr int kElsewhere = 90;
constexpr std::string_view kMinutes = "TOTAL_TIME_IN_GAME_IN_MINUTES";

// The build goes in without quotes, so a caller can also pass a fraction or a text with quotes of
// its own.
std::string VersionFile(std::string_view build, bool show = true, bool force = false,
                        std::string_view link = "https://quorvane.example/new") {
  return fmt::format(
      R"({{"Android": {{"version": "2", "buildNumber": {}, "showUpdate": {}, "forceUpdate": {}, "updateLink": "{}"}}}})",
      build, show, force, link);
}

class PromptsTest : public GameTest {
 protected:
  // Called after each launch, since it is set on the application that is running. Returning true
  // reports the link as opened.
  void WatchLinks() {
    App().openWithSystem = [this](const std::string& address) { return opened.push_back(address), true; };
  }

  std::vector<std::string> opened;
};

// Against the real server.
class UpdateCheckTest : public PromptsTest {
 protected:
  // The server is a member and so already runs here, which is how its port can go into the
  // configuration that the launch reads.
  UpdateCheckTest() {
    folder.Write("config.json", fmt::format(R"({{"version": {{"server": "http://127.0.0.1:{}"}}}})", server->Port()));
  }

  // The file is written before the launch, because the game asks for it on its way home. The half
  // second leaves time for the reply.
  void LaunchWith(std::string_view versionFile) {
    folder.Write("version.json", versionFile);
    LaunchToHome();
    WatchLinks();
    pilot->Wait(0.5);
  }

  const std::unique_ptr<WebServer> server = WebServer::Start({.versionFile = folder.Path() / "version.json"});
};

// Beside the old build 36 and a file that says not to show it, these are a number in quotes, a
// fraction, a number beyond 32 bits, a file cut short, one for another platform, one nested too
// deeply and one too long.
TEST_F(UpdateCheckTest, AFileThatIsOldQuietOrBadBringsNoDialog) {
  const std::string files[] = {
      VersionFile("36"),   VersionFile("99", false, true), VersionFile("\"37\""),
      VersionFile("37.5"), VersionFile("99999999999"),     VersionFile("37").substr(0, 60),
      R"({"iOS": {}})",    std::string(10000, '['),        VersionFile("37") + std::string(40000, ' ')};
  for (const std::string& file : files) {
    LaunchWith(file);
    EXPECT_FALSE(Shows("OpenStorePage")) << file.substr(0, 120);
  }
}

TEST_F(UpdateCheckTest, ANewerBuildIsOfferedOnceInARun) {
  LaunchWith(VersionFile("37"));
  ExpectTidy();
  Tap("OpenStorePage");
  EXPECT_THAT(opened, ElementsAre("https://quorvane.example/new"));
  // Following the link leaves the dialog open, so it still has to be put off. Coming home again in
  // the same run then brings no second offer.
  Tap("OnUpdateLaterButtonClicked");
  LoadScene(kHome);
  pilot->Wait(1);
  EXPECT_FALSE(Shows("OpenStorePage"));
}

TEST_F(UpdateCheckTest, AForcedUpdateCannotBeLeftAndABadLinkIsNotFollowed) {
  LaunchWith(VersionFile("37", true, true, "file:///bin/sh"));
  // Neither key may close a forced update, and there is no button for later.
  pilot->Press(Key::Escape);
  pilot->Press(Key::Return);
  pilot->Wait(1);
  EXPECT_FALSE(Shows("OnUpdateLaterButtonClicked"));
  EXPECT_EQ(pilot->State().screen, "screenMainMenu");
  Tap("OpenStorePage");
  // The file address is replaced by the game's own site.
  EXPECT_THAT(opened, ElementsAre("https://quorvane.example"));
}

using UpdateRetryTest = EngineTest;

TEST_F(UpdateRetryTest, OnlyAFailedConnectionIsRetriedInGameTime) {
  std::vector<int> askedAt;
  WebRequest::SetScript([&](const WebQuery&) {
    // The time is noted before the count is looked at, so the first four requests fail to connect
    // and the fifth gets an HTTP error, which ends the retries.
    askedAt.push_back(int(Clock::Now()));
    return WebReply{askedAt.size() < 5 ? WebReply::Result::ConnectionError : WebReply::Result::HttpError};
  });
  Build([](Object& root) { root.Add<GameUpdateChecker>(); });
  Run(1);
  // These 20 real seconds add nothing to the game's clock, so no retry may fall in them.
  Clock::SetScale(0);
  Run(20);
  Clock::SetScale(1);
  Run(60);
  // The waits are 3, 6, 9 and 9 seconds. Nothing follows 27, though the clock runs on to 61.
  EXPECT_THAT(askedAt, ElementsAre(0, 3, 9, 18, 27));
}

class RatingTest : public PromptsTest {
 protected:
  // The first launch makes the stored values available; the minutes then have to be there before
  // the second one, which decides on the prompt.
  bool IsAskedAfterRestartAt(int minutes) {
    Launch();
    Prefs::SetInt(kMinutes, minutes);
    LaunchToHome();
    WatchLinks();
    pilot->Wait(1.5);
    return Shows("RateGameButtonClicked");
  }
};

TEST_F(RatingTest, ItAsksThreeTimesInAll) {
  // The prompts are due at 6, 15 and 30 minutes. After the third, even 500 minutes bring no more.
  for (const auto& [minutes, asked] :
       {std::pair(5, false), {6, true}, {14, false}, {15, true}, {29, false}, {30, true}, {500, false}}) {
    EXPECT_EQ(IsAskedAfterRestartAt(minutes), asked) << minutes;
  }
}

TEST_F(RatingTest, WhoeverRatesIsSparedTheSecondPrompt) {
  options.platform = Platform::Android;
  ASSERT_TRUE(IsAskedAfterRestartAt(6));
  ExpectTidy();
  Tap("RateGameButtonClicked");
  AwaitScreen("screenMainMenu");
  EXPECT_THAT(opened, ElementsAre("https://quorvane.example/store/android"));
  // Twenty minutes would be past the second prompt at 15, which is left out after rating; the one
  // at 30 still comes.
  EXPECT_FALSE(IsAskedAfterRestartAt(20));
  EXPECT_TRUE(IsAskedAfterRestartAt(30));
  EXPECT_FALSE(IsAskedAfterRestartAt(31)) << "but once more at most";
}

TEST_F(RatingTest, OverAScreenThatForbidsGoingBackItLeadsToTheMainScreen) {
  Launch();
  Prefs::SetInt(kMinutes, 6);
  LaunchToHome();
  // Set after the launch, on the screen to which the prompt has to lead back.
  UIManager::Instance()->mainScreen->disableGoingBack = true;
  Tap("RateLaterButtonClicked");
  AwaitScreen("screenMainMenu");
}

TEST_F(RatingTest, MinutesPlayedAnywhereBringOnePromptAtHomeAndSurviveQuitting) {
  ASSERT_FALSE(IsAskedAfterRestartAt(5));
  Scenes::Register(kElsewhere, "Elsewhere", [](Scene&) {});
  // Starting from 5, one minute elsewhere makes 6 and brings the prompt. Ten more make 16, past
  // the next mark at 15, but this run has had its prompt.
  for (const double minutes : {1, 10}) {
    LoadScene(kElsewhere);
    pilot->Wait(minutes * 60);
    LoadScene(kHome);
    pilot->Wait(1.5);
    ASSERT_EQ(Shows("RateLaterButtonClicked"), minutes == 1);
    if (minutes == 1) Tap("RateLaterButtonClicked");
    AwaitScreen("screenMainMenu");
  }
  pilot->Wait(60);
  Launch();
  // 5 + 1 + 10 + 1 minutes, read after a new launch, so they were stored without a visit to
  // another scene.
  EXPECT_EQ(Prefs::GetInt(kMinutes), 17);
}

}  // namespace
}  // namespace qv
