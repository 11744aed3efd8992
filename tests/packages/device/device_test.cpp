/*
 * Feeds the device package made-up surroundings and checks what comes out. Links go through a
 * replaced `openWithSystem`, locale variables through a lookup function, and analytics into a
 * temporary data folder. `App()` and `Prefs` are reached globally, so each test sets what it needs
 * there before the call that depends on it.
 */
#include <map>

#include "engine/host/application.h"
#include "engine/store/prefs.h"
#include "packages/device/local_cloud.h"
#include "packages/device/local_consent.h"
#include "packages/device/local_game_services.h"
#include "packages/device/platform.h"
#include "packages/device/sharing.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAndMailLinksReachTheSystem) {
  std::vector<std::string> opened;
  App().openWithSystem = [&](const std::string& address) { return opened.push_back(address), true; };
  for (const char* address : {"https://a.example/?q=1", "mailto:a@b.example", "http://a.example", "file:///etc/passwd",
                              "/bin/sh", "https://", "https://-x", "https://a.example; rm x", "https://a\nb", ""}) {
    OpenLink(address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?q=1", "mailto:a@b.example"));
  // The middle dot is two bytes in UTF-8, C2 and B7, and each is escaped separately; the hyphen
  // stays as it is.
  EXPECT_EQ(EscapedForLink("a b+c&d=·\n-"), "a%20b%2Bc%26d%3D%C2%B7%0A-");
}

TEST_F(DeviceTest, TheSystemsLanguagesAreReadAsItsOwnProgramsReadThem) {
  using Variables = std::map<std::string, const char*>;
  // `LANGUAGE` comes first, then the locale's own language, without regions or repeats:
  // `fr_CA:ar:fr` with `en_GB` gives fr, ar, en. `LC_ALL` and `LC_MESSAGES` each outrank `LANG`.
  // With a C locale or none, `LANGUAGE` is ignored.
  const std::pair<Variables, std::vector<std::string>> cases[] = {
      {{{"LANG", "es_ES.UTF-8"}}, {"es"}},
      {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "fr_CA:ar:fr"}}, {"fr", "ar", "en"}},
      {{{"LANG", "ar_EG"}, {"LC_MESSAGES", "es_MX@euro"}}, {"es"}},
      {{{"LC_ALL", "de_DE"}, {"LANG", "es_ES"}}, {"de"}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "es"}}, {}},
      {{{"LANGUAGE", "es"}}, {}},
      {{}, {}},
  };
  for (const auto& [variables, languages] : cases) {
    // An unset variable reads as null, as it does from `getenv`.
    const auto read = [&](const char* name) { return variables.contains(name) ? variables.at(name) : nullptr; };
    EXPECT_EQ(SystemLanguages(read), languages) << testing::PrintToString(variables);
  }
}

TEST_F(DeviceTest, TheAnalyticsFileIsBoundedAndHeedsARefusal) {
  const TemporaryFolder folder;
  App().dataFolder = folder.Path();
  const auto file = folder.Path() / LocalCloud::kFileName;
  Prefs::SetBool(LocalConsent::kAnswerKey, false);
  Cloud().LogEvent({"secret"});
  EXPECT_FALSE(std::filesystem::exists(file));

  Prefs::SetBool(LocalConsent::kAnswerKey, true);
  // The names alone total 500,000 bytes. `file_size` throws if the file is missing, so accepted
  // events must also have been written.
  for (int i = 0; i < 500; ++i) Cloud().LogEvent({std::string(1000, 'x')});
  EXPECT_LE(std::filesystem::file_size(file), LocalCloud::kMaxFileBytes);
}

TEST_F(DeviceTest, TheProfileKeepsTheBestScoresOnceSignedIn) {
  LocalGameServices profile;
  int failures = 0;
  const auto done = [&](const auto& error) { failures += error.has_value(); };
  // Not signed in yet, so this is the one expected failure, and 999 must not appear among the
  // scores.
  profile.SubmitScore("board", 999, done);
  profile.SignIn();
  // Ten scores arrive out of order and the best eight remain, so 2 and 1 drop out.
  for (const int score : {5, 1, 9, 3, 7, 2, 8, 4, 6, 10}) profile.SubmitScore("board", score, done);
  profile.ReportAchievement("feat", 100, done);
  // A later, lower report must not reduce the progress already reached.
  profile.ReportAchievement("feat", 40, done);

  std::vector<int> scores;
  // Reading through a new object shows that the scores outlive the one that took them.
  for (const auto& entry : LocalGameServices().BestScores("board")) scores.push_back(entry.score);
  EXPECT_THAT(scores, testing::ElementsAre(10, 9, 8, 7, 6, 5, 4, 3));
  EXPECT_EQ(profile.Progress("feat"), 100);
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace qv
