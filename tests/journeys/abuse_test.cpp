/*
 * Lets a random tapper loose on the game, once on a healthy store for each platform and once for
 * each kind of nonsense in a damaged one. LetMonkeyPlay does the work: it looks at the game twice
 * a second for logged errors and negative balances, then demands that the tapper gets home. The
 * launch seeds, the tapper's seeds and the places it is dropped at are drawn from one stream, so
 * adding or moving a draw changes everything that follows it for a given seed.
 */
#include "tests/support/game/abuse.h"

#include <fmt/ranges.h>

#include <set>

#include "app/economy/currency.h"
#include "app/player_vehicles_manager.h"
#include "engine/core/wall_clock.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_lookups.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using Mood = Monkey::Mood;

constexpr std::array kGarageDoors{"OpenScreen:carSelectionScreen", "OpenScreen:carCustomizationScreen",
                                  "OpenScreen:carUpdgradingScreen", "OpenScreen:characterCustomizationScreen"};
constexpr int kFirstMap = 3, kLastMap = 9;

class Abuse : public GameTest, public Trackable {
 protected:
  // Recording here keeps the figures even when a fatal assertion has ended the test early.
  ~Abuse() override {
    RecordProperty("seconds", int(secondsPlayed));
    RecordProperty("reached", fmt::format("{}", fmt::join(reached, ",")));
  }

  void LaunchOnTheDay() {
    options.engine.seed = random.Range(0, INT32_MAX);
    Launch();
    WallClock::SetLocal(*WallClock::Parse(kAbuseTime));
  }

  // Afterwards it has to find the way home.
  void LetMonkeyPlay(Mood mood, double seconds) {
    // The pilot owns the monkey, and this reference is good only until the reset at the end.
    Monkey& monkey = pilot->monkey.emplace(random.Range(0, INT32_MAX));
    monkey.mood = mood;
    const double start = Clock::RealNow();
    // 120 s make 240 looks, so an error is reported with the screen it appeared on, or one at most
    // half a second later.
    for (; seconds > 0; seconds -= 0.5) {
      pilot->Wait(0.5);
      const GameState state = pilot->State();
      reached.insert(fmt::format("scene {}", state.scene));
      ASSERT_THAT(log.TakeErrors(), testing::IsEmpty()) << "on " << state.screen;
      // A damaged store may open with a balance below zero, so there the amounts prove nothing.
      ASSERT_TRUE(startsInDebt || (CurrencyManager::GoldCurrency().GetBalance() >= 0 &&
                                   CurrencyManager::DiamondCurrency().GetBalance() >= 0));
    }
    monkey.mood = Mood::Homesick;
    int frames = 0;
    // Only every 60th poll asks whether it is home, so that passing through the home screen
    // between two of them does not count.
    Await(
        "a way home", [&] { return ++frames % 60 == 0 && monkey.IsHome(); }, 240);
    for (const auto& [control, taps] : monkey.Taps()) reached.insert(control);
    secondsPlayed += Clock::RealNow() - start;
    pilot->monkey.reset();
  }

  // From the main menu, from behind one of its doors, or from a map.
  void DropMonkeyAnywhere() {
    const int place = random.Range(0, 6);
    const char* door = place == 0 ? random.Pick(kGarageDoors) : "OpenScreen:screenGameModeSelection";
    // A door that is not on show is left alone, and the monkey starts from where the game stands.
    if (place < 3 && Shows(door)) pilot->Tap(door);
    if (place == 3) pilot->Load(random.Range(kFirstMap, kLastMap + 1));
    LetMonkeyPlay(random.Chance(0.5f) ? Mood::Staying : Mood::Roaming, 120);
  }

  RandomStream random{uint64_t(AbuseSeed())};
  bool startsInDebt = false;

 private:
  double secondsPlayed = 0;
  std::set<std::string> reached;
};

TEST_F(Abuse, AMonkeyBreaksNothing) {
  for (const Platform platform : {Platform::Desktop, Platform::Android, Platform::IPhone}) {
    options.platform = platform;
    LaunchOnTheDay();
    PassFirstStart();
    if (platform != Platform::Desktop) {
      CurrencyManager::GoldCurrency().Earn(400'000);
      CurrencyManager::DiamondCurrency().Earn(900);
    }
    // The default of 18 minutes is split over three platforms: 18 / 3 = 6, which gives the rounds
    // 0, 2 and 4, each a drop of two minutes.
    for (int minute = 0; minute < AbuseSetting("ABUSE_MINUTES", 18) / 3; minute += 2) {
      // A fatal assertion returns only from the function it stands in. This wrapper makes it end
      // the test too.
      ASSERT_NO_FATAL_FAILURE(DropMonkeyAnywhere());
    }
  }
}

struct Nonsense {
  const char* name;
  std::vector<Prefs::Value> values;
};

// The suite below names its tests by what this prints, so the names may hold only letters, digits
// and underscores.
void PrintTo(const Nonsense& nonsense, std::ostream* out) { *out << nonsense.name; }

// The store turns out to hold nonsense under whatever key is asked for.
class DamagedStore : public Abuse, public testing::WithParamInterface<Nonsense> {
 protected:
  DamagedStore() { startsInDebt = true; }

  ~DamagedStore() override { RecordProperty("keys", int(damaged.size())); }

  void Damage(std::string_view key) {
    // A key is spoiled only the first time it is looked up. What the game stores there afterwards
    // stays, so it can recover.
    if (damaged.emplace(key).second) Prefs::Set(key, random.Pick(GetParam().values));
  }

  std::set<std::string> damaged;
};

TEST_P(DamagedStore, StillStartsAndPlays) {
  LaunchOnTheDay();
  Prefs::OnLookUp().Subscribe(*this, [this](std::string_view key) { Damage(key); });
  pilot->Wait(2);
  // Whether the age is asked for depends on what the store has answered, so the form is filled in
  // only if it is there.
  if (Shows("SubmitButtonClicked")) {
    Tap("inputField");
    pilot->Type("30");
    Tap("SubmitButtonClicked");
  }
  ASSERT_NO_FATAL_FAILURE(LetMonkeyPlay(Mood::Roaming, 20));

  int turn = AbuseSeed();
  for (const Vehicle& car : PlayerVehiclesManager::Instance()->vehicles) {
    car.SetIsBought(true);
    Prefs::SetInt(PlayerVehiclesManager::kSelectedKey, car.id);
    // The maps are taken in turn, 7 of them. With a seed of 5 the first car gets 3 + 6 % 7 = 9 and
    // the second 3 + 7 % 7 = 3.
    LoadScene(kFirstMap + ++turn % (kLastMap - kFirstMap + 1));
    pilot->SetKey(Key::Up, true);
    pilot->Wait(8);
    pilot->SetKey(Key::Up, false);
    const auto driven = pilot->State().car;
    // This catches a car that fell through the road or was flung away. A position or speed that is
    // not a number fails too, as its comparisons are false.
    ASSERT_TRUE(driven && std::abs(driven->position.y) < 50 && driven->kmh < 600) << car.displayName;
  }
  ASSERT_NO_FATAL_FAILURE(LetMonkeyPlay(Mood::Staying, 20));
  for (const char* door : kGarageDoors) {
    if (Shows(door)) pilot->Tap(door);
    ASSERT_NO_FATAL_FAILURE(LetMonkeyPlay(Mood::Staying, 20));
  }
  for (int minute = 0; minute < AbuseSetting("ABUSE_MINUTES", 2); minute += 2) {
    ASSERT_NO_FATAL_FAILURE(DropMonkeyAnywhere());
  }
  // Guards the test itself: if the look-ups no longer reached Damage, everything above would pass
  // on a healthy store.
  EXPECT_GT(damaged.size(), 500u);
}

const Nonsense kNonsense[] = {
    {"Greatest", {INT32_MAX}},
    {"Least", {INT32_MIN}},
    {"MinusOne", {-1}},
    {"OutOfRange", {999}},
    {"Floats", {3e38f, -3e38f}},
    {"Texts",
     {std::string("x,,-4"), std::string("2147483647,-1,99999999999"), std::string(5000, '\xFF'), std::string()}},
    {"Mixed", {0, 1, 1, 1, 2, 7, -1, INT32_MAX, 1e-40f, -INFINITY, std::string("<size=999>{0}")}}};

INSTANTIATE_TEST_SUITE_P(Abuse, DamagedStore, testing::ValuesIn(kNonsense), testing::PrintToStringParamName());

}  // namespace
}  // namespace qv
