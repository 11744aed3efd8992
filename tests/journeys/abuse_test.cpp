// For a long run: MONKEY_SEED=7 MONKEY_MINUTES=600 build/bin/game_tests --gtest_filter='Abuse.*'
#include <sqlite3.h>

#include "app/economy/currency.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "tests/support/game/game_test.h"
#include "tools/pilot/monkey.h"

namespace qv {
namespace {

int Setting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return ParseInt(text ? text : "").value_or(usual);
}

class Abuse : public GameTest {
 protected:
  Abuse() { options.engine.seed = Setting("MONKEY_SEED", 1); }

  // It has to find the way home every three minutes.
  void LetMonkeyPlay(int minutes, bool checkBalances = true) {
    Monkey monkey(*pilot, ++options.engine.seed);
    for (int minute = 0; minute < minutes; ++minute) {
      for (const double end = Clock::RealNow() + 60; Clock::RealNow() < end;) {
        monkey.Act();
        ASSERT_THAT(log.TakeErrors(), testing::IsEmpty()) << "on " << pilot->State().screen;
        if (!checkBalances) continue;
        ASSERT_GE(CurrencyManager::GoldCurrency().GetBalance(), 0);
        ASSERT_GE(CurrencyManager::DiamondCurrency().GetBalance(), 0);
      }
      if (minute % 3 == 2 && !monkey.FindWayHome(180))
        Await(
            "a way home", [] { return false; }, 0);
    }
    RecordProperty("controls", int(monkey.Taps().size()));
  }

  void MakeRich() {
    CurrencyManager::GoldCurrency().Earn(400'000);
    CurrencyManager::DiamondCurrency().Earn(900);
  }

  void ChangeStoredRows(const std::string& update) {
    pilot.reset();
    sqlite3* store = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "prefs.db").c_str(), &store), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(store, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(store);
    sqlite3_close(store);
  }
};

TEST_F(Abuse, AMonkeyBreaksNothing) {
  const int minutes = Setting("MONKEY_MINUTES", 18);
  for (const Platform platform : {Platform::Desktop, Platform::Android, Platform::IPhone}) {
    options.platform = platform;
    LaunchToHome();
    if (platform != Platform::Desktop) MakeRich();
    ASSERT_NO_FATAL_FAILURE(LetMonkeyPlay(minutes / 3));
  }
}

TEST_F(Abuse, AStoreFullOfNonsenseStillPlays) {
  LaunchToHome();
  MakeRich();
  ASSERT_NO_FATAL_FAILURE(LetMonkeyPlay(Setting("MONKEY_MINUTES", 18) / 3));
  for (const char* nonsense : {"2147483647", "-2147483648", "-1", "999", "3e38", "-9e999", "'x,,-4'", "x'00FF'"}) {
    SCOPED_TRACE(nonsense);
    ChangeStoredRows(fmt::format("UPDATE prefs SET value = {}", nonsense));
    LaunchToHome();
    LoadScene(4);
    ASSERT_NO_FATAL_FAILURE(LetMonkeyPlay(3, false));
  }
}

}  // namespace
}  // namespace qv
