/*
 * Plays the game through its own widgets, as a user would, and tracks resident memory. Every step
 * waits for a button or a state through Await, which samples memory on each check and throws when
 * time runs out. Play's order matters: each stage starts from the screen where the last one ended.
 * Mark closes a stage by printing its peak and carrying it into the overall one.
 */
#include "journey.h"

#include <fmt/core.h>

#include "app/scene_loader.h"
#include "engine/ui/inspector.h"
#include "meters.h"
#include "packages/device/local_ads.h"
#include "tools/pilot/highway_driver.h"

namespace qv {
namespace {

constexpr double kDriving = 20;  // seconds of each run, and of the open world
constexpr double kBrowsing = 1;  // seconds on each list

bool AdShown() { return Scenes::Find<HouseAdCard>(Search::Active); }

// The garage can be the active scene while the loader still exists, so both are checked.
bool AtHome() {
  return Scenes::Active().BuildIndex() == SceneLoader::GarageSceneBuildIndex && !SceneLoader::Instance();
}

bool Shows(std::string_view name) {
  return std::ranges::any_of(InspectWidgets(),
                             [&](const WidgetInfo& widget) { return widget.usable && widget.object->name == name; });
}

}  // namespace

// The fixed seed keeps journeys comparable, and the separate data folder decides whether the game
// sees a new player.
Journey::Journey(const std::filesystem::path& dataFolder)
    : pilot({.engine = {.dataFolder = dataFolder, .seed = 1}, .draw = true}) {}

double Journey::Play() {
  FirstStart();
  Run(Mode::Endless, TrafficMode::TwoWay, 4);
  Run(Mode::TimeAttack, TrafficMode::OneWay, 5);
  Run(Mode::FreeMode, TrafficMode::TwoWay, 3);
  GarageLists();
  OpenWorld();
  return mostEver;
}

// Works on a fresh data folder alone, as it waits for the age and consent forms and throws if they
// do not come.
void Journey::FirstStart() {
  Await("the age", [] { return Shows("inputField"); });
  Tap("inputField");
  pilot.Type("30");
  Tap("SubmitButtonClicked");
  Await("the consent", [] { return Shows("Accept"); });
  Tap("Accept");
  Await("the main menu", [&] { return AtHome() && pilot.State().screen == "screenMainMenu"; });
  Stay(kBrowsing);
  Mark("the first start, to the main menu");
}

void Journey::Run(Mode mode, TrafficMode traffic, int map) {
  // Skipped when the game is on another screen, which must then already offer the mode buttons.
  if (pilot.State().screen == "screenMainMenu") Tap("OpenScreen:screenGameModeSelection");
  Tap(fmt::format("SelectGameMode:{}", int(mode)));
  Tap(traffic == TrafficMode::OneWay ? "SelectTrafficMode:1" : "SelectTrafficMode:0");
  Tap(fmt::format("SelectMap:{}", map));
  Tap("StartGame");
  AwaitPastAds("the start", [&] {
    // The handler is tested before its flag is read, because it may not exist while the scene
    // loads.
    return Scenes::Active().BuildIndex() == map && !SceneLoader::Instance() && QZ_GamePlayHandler::Instance() &&
           QZ_GamePlayHandler::Instance()->gameStarted;
  });
  // Taken now, because the active scene is the garage by the time the stage is marked.
  const std::string road = Scenes::Active().Name();
  HighwayDriver driver(pilot, {.twoWay = traffic == TrafficMode::TwoWay});
  // Ends after kDriving seconds, or sooner when the game leaves the driving screen, as it may when
  // a run is over. The condition doubles as the memory sampler.
  driver.DriveUntil(
      [&] {
        most = std::max(most, ResidentMegabytes());
        return pilot.State().screen != "gamePlayScreen";
      },
      kDriving);
  LeaveForHome();
  Mark(fmt::format("a run on {}, and home", road));
}

void Journey::GarageLists() {
  // Each round first goes back to the main menu, where the buttons for these screens are.
  for (const char* screen :
       {"carSelectionScreen", "carCustomizationScreen", "carUpdgradingScreen", "characterCustomizationScreen"}) {
    while (pilot.State().screen != "screenMainMenu") Tap("OnBackButtonPressed");
    Tap(fmt::format("OpenScreen:{}", screen));
    Stay(kBrowsing);
    // The names are copied before anything is tapped, since opening a list changes the widgets
    // being inspected.
    std::vector<std::string> kinds;
    for (const WidgetInfo& widget : InspectWidgets()) {
      if (widget.usable && widget.object->name.starts_with("CustomizationType:")) kinds.push_back(widget.object->name);
    }
    for (const std::string& kind : kinds) {
      Tap(kind);
      Stay(kBrowsing);
      Tap("OnBackButtonPressed");
    }
  }
  Mark("the garage's lists");
}

void Journey::OpenWorld() {
  while (pilot.State().screen != "screenMainMenu") Tap("OnBackButtonPressed");
  Tap("OpenScreen:screenGameModeSelection");
  Tap("OpenMultiplayerScene");
  Await("the open world", [] {
    return Scenes::Active().BuildIndex() == SceneLoader::OpenWorldGameScenesBuildIndexes.front() &&
           !SceneLoader::Instance();
  });
  // Held down for the whole stay, then released so that it does not act on what follows.
  pilot.SetKey(Key::Up, true);
  Stay(kDriving);
  pilot.SetKey(Key::Up, false);
  Mark("an open world");
}

void Journey::Await(std::string_view what, const std::function<bool()>& done, double seconds) {
  const auto sampled = [&] {
    most = std::max(most, ResidentMegabytes());
    return done();
  };
  if (!pilot.WaitUntil(sampled, seconds)) throw PilotError(fmt::format("the journey waited in vain for {}", what));
}

// An ad may come before the goal or not at all. The first wait ends on either, and the second
// returns at once if the goal is already reached.
void Journey::AwaitPastAds(std::string_view what, const std::function<bool()>& done) {
  Await(what, [&] { return done() || AdShown(); });
  if (AdShown()) Tap("Close");
  Await(what, done);
}

// Through the pause, or past the results if the run has ended.
void Journey::LeaveForHome() {
  // In order of preference: the first that shows is tapped, so an ad or panel is closed before any
  // button behind it is tried.
  constexpr std::array kWayHome{"Close",           "OpenPauseScreen",    "LoadHomeScene",
                                "SkipGameResumer", "SkipCashMultiplier", "GoToHomeScene"};
  Await("home", [&] {
    if (AtHome() && !AdShown()) return true;
    // One tap at most per check, after which the screen is looked at afresh. Finding no button is
    // no failure, just another wait.
    const auto next = std::ranges::find_if(kWayHome, [](const char* button) { return Shows(button); });
    if (next != kWayHome.end()) pilot.Tap(*next);
    return false;
  });
}

// Waits up to ten seconds for the widget, so callers need not wait for a screen to open first.
void Journey::Tap(std::string_view widget) {
  Await(
      widget, [&] { return Shows(widget); }, 10);
  pilot.Tap(widget);
  most = std::max(most, ResidentMegabytes());
}

// The condition is never met, so the wait runs its full time and its result means nothing.
void Journey::Stay(double seconds) {
  (void)pilot.WaitUntil(
      [&] {
        most = std::max(most, ResidentMegabytes());
        return false;
      },
      seconds);
}

void Journey::Mark(std::string_view stage) {
  mostEver = std::max(mostEver, most);
  // The exchange prints the finished stage's peak and starts the next from present memory: with a
  // peak of 210 and 190 resident now, it prints 210 and goes on from 190.
  fmt::print("  {:<44}{:>9.0f} MB\n", stage, std::exchange(most, ResidentMegabytes()));
  std::fflush(stdout);
}

}  // namespace qv
