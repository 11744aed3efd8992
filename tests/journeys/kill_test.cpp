// The game is really killed, within a few frames of the one in which money changes hands.
#include <map>
#include <thread>

#include "engine/store/prefs.h"
#include "progression/tasks/daily_tasks_data.h"
#include "tests/support/game/abuse.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/ledger.h"
#include "tests/support/game/remote_player.h"

namespace qv {
namespace {

constexpr Purse kStart{900'000, 5'000};

// A way to one payment. It follows the last tap, or the start if there are none, by itself.
struct Errand {
  std::string name;
  std::vector<std::string> taps;
  std::map<std::string, int> stored = {};
  bool isRun = false;
};

void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }

class Killed : public GameTest, public testing::WithParamInterface<Errand> {
 protected:
  static Purse PurseOf(RemotePlayer& game) {
    return {game.Ask("pref", "MAIN_CASH")["value"].As<int>(), game.Ask("pref", "PREMIUM_CASH")["value"].As<int>()};
  }

  static void Prepare(RemotePlayer& game) {
    std::map<std::string, int> stored{{"USER_SELECTED_AGE_2", 30},
                                      {"PRIVACY_CONSENT", 1},
                                      {"MAIN_CASH", kStart.gold},
                                      {"PREMIUM_CASH", kStart.diamonds}};
    stored.insert(GetParam().stored.begin(), GetParam().stored.end());
    for (const DailyTask& task : DailyTasksData::Instance().tasks) {
      stored[fmt::format("DAILY_TASK_PROGRESS_{}", task.id)] = INT32_MAX;
    }
    game.Ask("clock", kAbuseTime);
    game.Ask("pref", "LAST_DAILYTASKS_DATE", "2027.01.05");
    for (int slot = 0; slot < 7; ++slot) stored[fmt::format("SELECTED_DAILY_TASKS{}", slot)] = 21 + slot;
    for (const auto& [key, value] : stored) game.Ask("pref", key, value);
  }

  // Stops with the finger just lifted from the last button. False if one of them is not on offer.
  static bool SetOut(RemotePlayer& game) {
    for (const std::string& name : GetParam().taps) {
      game.Ask("wait", 1);
      for (int tries = 0; !game.CanTap(name); game.Ask("wait", 1)) {
        if (++tries == 8) return false;
      }
      if (name == "Close") game.Ask("wait", 6);  // an ad pays only when it has been watched
      const Vec2 point = game.Find(name)->centre;
      game.Ask("finger", 0, "down", point.x, point.y);
      game.Ask("wait", 3 * Pilot::kFrame);
      game.Ask("finger", 0, "up", point.x, point.y);
    }
    if (GetParam().isRun) {
      game.Ask("load", 4);
      game.SetKey("Up", true);
    }
    return true;
  }

  // An undisturbed game tells how many frames after setting out the payment comes, and what a run shows as earned.
  void Rehearse() {
    const TemporaryFolder data;
    RemotePlayer game("rehearsal", data.Path(), 1);
    Prepare(game);
    ASSERT_TRUE(SetOut(game)) << game.Describe();
    for (; PurseOf(game) == kStart; ++framesToPayment) {
      ASSERT_LT(framesToPayment, 120 * 60) << game.Describe();
      game.Ask("wait", Pilot::kFrame);
    }
    if (!GetParam().isRun) return;
    game.Ask("wait", 3);
    std::string shown = game.TextOf("finalCashText");
    std::erase(shown, ' ');
    runGold = std::stoi(shown);
  }

  // Reads a copy, which leaves the recovery of the store to the game itself. True if anything has been paid.
  bool Audit(const TemporaryFolder& data) const {
    const TemporaryFolder copy;
    std::filesystem::copy(data.Path(), copy.Path());
    Prefs::Open(copy.Path() / "prefs.db");
    Purse expected = kStart + Ledger::Claimed() - Ledger::Owned();
    if (Prefs::GetBool("LEGACY_TUNING_REFUND_DONE") && GetParam().name == "Refund") expected += {6'000 + 50'000, 500};
    if (Prefs::Has("BEST_SCORE_4")) expected.gold += runGold;
    const Purse held{Prefs::GetInt("MAIN_CASH"), Prefs::GetInt("PREMIUM_CASH")};
    EXPECT_EQ(held, expected);
    Prefs::Open(":memory:");
    return held != kStart;
  }

  int framesToPayment = 0;
  int runGold = 0;
};

TEST_P(Killed, NothingIsLostOrPaidTwice) {
  LaunchToHome();  // for the price lists
  ASSERT_NO_FATAL_FAILURE(Rehearse());
  RandomStream random(AbuseSeed() + framesToPayment);
  int paidBeforeTheKill = 0;
  for (int kill = 0; kill < AbuseSetting("ABUSE_KILLS", 2); ++kill) {
    const TemporaryFolder data;
    RemotePlayer victim("victim", data.Path(), 1);
    Prepare(victim);
    ASSERT_TRUE(SetOut(victim));

    // Between the paying frame and the next, where a payment in two halves would show; or else in mid-frame nearby.
    const bool isTimed = kill == 0;
    victim.Ask("wait", std::max(framesToPayment - (isTimed ? 0 : random.Range(1, 3)), 0) * Pilot::kFrame);
    if (!isTimed) {
      victim.Post("wait", 4 * Pilot::kFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 1500)));
    }
    victim.Kill();
    const bool paid = Audit(data);
    EXPECT_TRUE(paid || !isTimed) << "what the player saw paid was lost";
    paidBeforeTheKill += paid;

    // The player comes back and tries the same again.
    RemotePlayer heir("heir", data.Path(), 1);
    heir.Ask("clock", kAbuseTime);
    const bool setOut = GetParam().isRun || SetOut(heir);
    heir.Ask("wait", 6);
    EXPECT_TRUE(setOut || paid) << heir.Describe();
    EXPECT_EQ(heir.State()["errors"].As<int>(), 0) << heir.Describe();
    heir.Kill();
    EXPECT_TRUE(Audit(data) || GetParam().isRun);
  }
  RecordProperty("paidBeforeTheKill", paidBeforeTheKill);
}

const Errand kErrands[] = {
    {"Car", {"OpenScreen:carSelectionScreen", "OnButtonClicked:1", "PurchaseCar", "PurchaseConfirmed"}},
    {"Rim", {"OpenScreen:carCustomizationScreen", "CustomizationType:Rims", "OnButtonClicked:3", "OnBuyButtonClicked"}},
    {"Neon",
     {"OpenScreen:carCustomizationScreen", "CustomizationType:Neon", "OnButtonClicked:2", "OnBuyButtonClicked"}},
    {"Upgrade", {"OpenScreen:carUpdgradingScreen", "UpgradingPart:Engine", "OnButtonClicked:1", "OnBuyButtonClicked"}},
    {"Suit", {"OpenScreen:characterCustomizationScreen", "OnButtonClicked:3", "BuyButtonClicked"}},
    {"Task", {"OpenScreen:dailyTasksScreen", "ClaimRewardsButtonClicked"}},
    {"AllTasks", {"OpenScreen:dailyTasksScreen", "ClaimMainRewards"}},
    {"Calendar", {"OpenScreen:dailyRewardsScreen", "OnClaimRewardClicked"}},
    {"AdTrack", {"OpenMenu", "ShowAdClicked", "Close"}},
    {"Gift", {"OpenMoreOptions", "FreeGiftButtonClicked:1"}},
    {"Levels", {}, {{"PLAYER_XP", 5000}}},
    {"Refund", {}, {{"VEHICLE_TUNING_PARAMS0maxSpeedLevel", 2}, {"VEHICLE_TUNING_PARAMS0isNosEnabled", 1}}},
    {"Run", {}, {}, true}};

INSTANTIATE_TEST_SUITE_P(Abuse, Killed, testing::ValuesIn(kErrands), testing::PrintToStringParamName());

}  // namespace
}  // namespace qv
