/*
 * Takes a run from the menus, or straight from a career level, to its start and on to a crash,
 * dealing with ads on the way. Both ways in end in AwaitStart, which follows the loader, the scene
 * and the countdown in that order. The waits that allow for ads stop at whichever comes first, the
 * goal or an ad, and close the ad before going on.
 */
#include "tests/support/game/offline_test.h"

#include <fmt/format.h>

#include "app/scene_loader.h"
#include "gameplay/career/game_play_level_manager.h"
#include "packages/device/local_ads.h"

namespace qv {
namespace {

bool IsAdShown() { return Scenes::Find<HouseAdCard>(Search::Active); }

}  // namespace

void OfflineTest::ChooseRun(Mode mode, TrafficMode traffic, int map) {
  if (pilot->State().screen == "screenMainMenu") Tap("OpenScreen:screenGameModeSelection");
  Tap(fmt::format("SelectGameMode:{}", int(mode)));
  Tap(traffic == TrafficMode::OneWay ? "SelectTrafficMode:1" : "SelectTrafficMode:0");
  Tap(fmt::format("SelectMap:{}", map));
  Tap("StartGame");
  AwaitStart(map);
}

void OfflineTest::StartLevel(int chapter, int level) {
  if (!pilot) LaunchToHome();
  if (IsAdShown()) Tap("Close");
  // These are statics that outlive the scene, set before the load so that the new scene finds
  // them.
  GamePlayLevelManager::enableLevelMode() = true;
  GamePlayLevelManager::chapter() = chapter;
  GamePlayLevelManager::level() = level;
  const int map = LevelsManager::Instance()->GetMapIndex(chapter, level);
  pilot->Load(map);
  AwaitStart(map);
}

void OfflineTest::AwaitStart(int map) {
  // The loader must be seen first. If the same map is already active, as on a restart, AwaitScene
  // would otherwise pass before the load had begun.
  AwaitPastAds("the loader", [] { return SceneLoader::Instance(); });
  AwaitScene(map);
  Await("the start", [] { return Handler().gameStarted; });
}

// One ad at most is closed. The limit applies to each of the two waits, so 20 seconds can become
// 40 and the tap.
void OfflineTest::AwaitPastAds(std::string_view what, const std::function<bool()>& done, double seconds) {
  Await(
      what, [&] { return done() || IsAdShown(); }, seconds);
  if (IsAdShown()) Tap("Close");
  Await(what, done, seconds);
}

void OfflineTest::AwaitScreenPastAds(std::string_view name, double seconds) {
  AwaitPastAds(
      name, [&] { return pilot->State().screen == name; }, seconds);
}

void OfflineTest::WatchAd(std::string_view button) {
  Tap(button);
  pilot->Wait(5.5);
  Tap("Close");
}

void OfflineTest::Crash() {
  const auto steerIntoTraffic = [&] {
    const GameState state = pilot->State();
    const Vec3 car = state.car->position;
    // With nobody ahead the target stays straight in front, 1000 metres off, and neither steering
    // key is held.
    Vec3 victim = car + kForward * 1000.f;
    for (const auto& other : state.others) {
      if (other.position.z > car.z + 5 && other.position.z < victim.z) victim = other.position;
    }
    // Within half a metre to either side the car goes straight: a victim 2 to the right holds
    // Right, one 0.3 to the right holds neither.
    pilot->SetKey(Key::Right, victim.x > car.x + 0.5f);
    pilot->SetKey(Key::Left, victim.x < car.x - 0.5f);
    return Player().gameOver;
  };
  pilot->SetKey(Key::Up, true);
  Await("a crash", steerIntoTraffic, 90);
  Input::ReleaseAll();
}

// "12 500" gives 12500. A text that does not begin with a number makes stoi throw.
int OfflineTest::NumberIn(std::string_view name) const {
  std::string digits = TextOf(name);
  std::erase(digits, ' ');
  return std::stoi(digits);
}

}  // namespace qv
