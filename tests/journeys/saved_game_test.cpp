// The saved game stays true to what was played, whoever else would use its folder, and however full the disk.
#include <sys/resource.h>

#include <csignal>

#include "app/economy/currency.h"
#include "engine/core/files.h"
#include "engine/store/prefs.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/ledger.h"
#include "tests/support/game/remote_player.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kStartingGold = 900'000;
constexpr int kSaloonPrice = 50'000;

class SavedGame : public GameTest {
 protected:
  static int Gold() { return CurrencyManager::GoldCurrency().GetBalance(); }

  void Follow(std::initializer_list<std::string_view> names) {
    // Each tap is followed by a pause, so that the screen it opens can settle before the next name
    // is looked up.
    for (std::string_view name : names) {
      Tap(name);
      pilot->Wait(0.6);
    }
  }

  // Taps as a person would, each once it is on offer.
  static void Follow(RemotePlayer& game, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      // Ten waits at most. If the widget is still missing by then, value() throws on the empty
      // optional and the test fails here rather than tapping nowhere.
      for (int tries = 0; !game.CanTap(name) && tries < 10; ++tries) game.Ask("wait", 1);
      const Vec2 point = game.Find(name).value().centre;
      game.Ask("tap", point.x, point.y);
      game.Ask("wait", 1);
    }
  }
};

TEST_F(SavedGame, ASecondGameOnTheSameFolderIsTurnedAwayBeforeItCanOverwriteAPurchase) {
  LaunchToHome();
  // Earning only the difference brings the balance to exactly 900,000, whatever the launch left in
  // it.
  CurrencyManager::GoldCurrency().Earn(kStartingGold - Gold());
  pilot->Wait(0.5);

  RemotePlayer second("second", folder.Path(), 2);
  // Stays empty when the question throws, which is how a game that was turned away shows itself
  // here.
  std::optional<int> goldSecondSaw;
  try {
    goldSecondSaw = second.Ask("pref", "MAIN_CASH")["value"].As<int>();
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(goldSecondSaw) << "a second game plays on the same saved game";
  EXPECT_THAT(ReadFile(folder.Path() / "log.txt").value_or(""),
              HasSubstr(fmt::format("The data folder {} is in use by another game", folder.Path().string())));

  Follow({"OpenScreen:carSelectionScreen", "OnButtonClicked:1", "PurchaseCar", "PurchaseConfirmed"});
  EXPECT_EQ(Gold(), kStartingGold - kSaloonPrice);
  // Runs only if the second game got in. Its claim then writes to the shared folder, so the checks
  // after the relaunch show whether the purchase survived.
  if (goldSecondSaw) Follow(second, {"OpenScreen:dailyRewardsScreen", "OnClaimRewardClicked"});

  LaunchToHome();
  EXPECT_EQ(Gold(), kStartingGold - kSaloonPrice);
  EXPECT_EQ(Ledger::Owned().gold, kSaloonPrice);

  // Once the first has gone, the folder is free again.
  pilot.reset();
  RemotePlayer heir("heir", folder.Path(), 3);
  EXPECT_EQ(heir.Ask("pref", "MAIN_CASH")["value"].As<int>(), kStartingGold - kSaloonPrice);
}

TEST_F(SavedGame, WhileTheDiskIsFullThePlayerIsToldOnceAndTheGameCatchesUpWhenThereIsRoom) {
  LaunchToHome();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // With a soft limit of 0 bytes no regular file can grow. The hard limit is kept as it was, so
  // the soft one may be raised again later.
  const rlimit full{0, roomy.rlim_max};
  // Must come before the limit is set: by default this signal ends the process, while ignored it
  // lets the write fail with an error that the game can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);

  int notices = 0;
  bool shown = false;
  // Counts the moments the notice appears, not the frames it stays: exchange stores the new state
  // and yields the old one, so hidden then shown adds one, and shown then shown adds nothing. It
  // returns false so that WaitUntil keeps polling for its whole time.
  const auto count = [&] {
    if (!std::exchange(shown, Shows("Cannot save progress")) && shown) ++notices;
    return false;
  };
  const int gold = Gold();
  for (int payment = 0; payment < 3; ++payment) {
    CurrencyManager::GoldCurrency().Earn(1000);
    std::ignore = pilot->WaitUntil(count, 5);
  }
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_EQ(notices, 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prefs.db cannot be written")));
  pilot->Wait(1.5);

  LaunchToHome();
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_FALSE(Shows("Cannot save progress"));
}

}  // namespace
}  // namespace qv
