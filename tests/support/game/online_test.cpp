/*
 * Runs several game processes against one server and moves their time in step. StepAllBut is the
 * one place where a frame passes for everybody; Frames, Run and Await are built on it, and taps
 * and typing on those. Questions to a player take no time, so a condition may ask as often as it
 * likes without putting the clocks out of step.
 */
#include "tests/support/game/online_test.h"

#include "app/common_variables.h"
#include "online/lobby/player_nick_name_manager.h"
#include "tests/support/online/wire_client.h"
#include "tools/pilot/pilot.h"

namespace qv {
namespace {

// A look usually means a round trip to a process, so Await lets six frames pass between looks.
constexpr int kFramesBetweenLooks = 6;
constexpr int kPressFrames = 3;

}  // namespace

// The players are checked while their processes still exist, since members go after this body. An
// exception leaving a destructor would end the test program, so it is turned into a failure.
OnlineTest::~OnlineTest() {
  for (RemotePlayer& player : players) {
    try {
      EXPECT_TRUE(!player.IsAlive() || player.State()["errors"].As<int>() == 0) << player.Describe();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << player.name << ": " << failure.what();
    }
  }
}

// Lists keep their elements in place, so the returned reference survives later launches. The
// config must be written before the process starts.
RemotePlayer& OnlineTest::Launch(std::string nickName) {
  const TemporaryFolder& folder = folders.emplace_back();
  // With a link in place the player connects to that instead of the server. The seed is the folder
  // count, so the first player gets 1 and the second 2.
  folder.Write("config.json", fmt::format(R"({{"rooms": {{"server": "127.0.0.1:{}", "timeout": {}}}}})",
                                          link ? link->Port() : server->Port(), kTestPatience));
  RemotePlayer& player = players.emplace_back(std::move(nickName), folder.Path(), int(folders.size()));
  player.Ask("pref", COMMON_VARIABLES::PREFERENCES::USER_AGE, 30);
  player.Ask("pref", "PRIVACY_CONSENT", 1);
  player.Ask("pref", PlayerNickNameManager::nickNamePrefKey, player.name);
  return player;
}

void OnlineTest::GoOnline(RemotePlayer& player) {
  Tap(player, "OpenScreen:screenGameModeSelection");
  Tap(player, "OpenMultiplayerModeScreen");
  Await("the online screen", [&] { return player.CanTap("OpenMenuRaceMode"); });
}

RemotePlayer& OnlineTest::EnterLobby(std::string nickName, std::string_view card) {
  RemotePlayer& player = Launch(std::move(nickName));
  GoOnline(player);
  Tap(player, card);
  return player;
}

void OnlineTest::UsePoorNetwork(Impairment impairment) { link.emplace(server->Port(), impairment); }

void OnlineTest::StopServer() { server.reset(); }

// The stepped player is one that has had, or is about to have, this frame by another command.
// Commands go out to everyone before a reply is read, so the processes work at the same time; each
// reply must still be collected, or the next command would read it as its own.
void OnlineTest::StepAllBut(const RemotePlayer* stepped) {
  if (server) server->AdvanceClock(Pilot::kFrame);
  if (link) link->AdvanceClock(Pilot::kFrame);
  for (RemotePlayer& player : players) {
    if (player.IsAlive() && &player != stepped) player.Post("wait", Pilot::kFrame);
  }
  for (RemotePlayer& player : players) {
    if (player.IsAlive() && &player != stepped) player.Collect();
  }
}

void OnlineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) StepAllBut(nullptr);
}

void OnlineTest::Run(double seconds) { Frames(RoundToInt(seconds / Pilot::kFrame)); }

// The limit is in game time, counted in frames, so a slow machine does not shorten it.
void OnlineTest::Await(std::string_view what, const std::function<bool()>& done, double seconds) {
  for (; seconds > 0; seconds -= kFramesBetweenLooks * Pilot::kFrame) {
    if (done()) return;
    Frames(kFramesBetweenLooks);
  }
  std::string complaint = fmt::format("Waited in vain for {}", what);
  for (RemotePlayer& player : players) complaint += player.IsAlive() ? "\n" + player.Describe() : "";
  throw std::runtime_error(complaint);
}

void OnlineTest::AwaitText(RemotePlayer& player, std::string_view fragment, double seconds) {
  const auto shown = [&] { return player.ShowsText(fragment); };
  Await(fmt::format("{} to read {:?}", player.name, fragment), shown, seconds);
}

void OnlineTest::AwaitScene(RemotePlayer& player, int buildIndex, double seconds) {
  const auto arrived = [&] { return player.Scene() == buildIndex; };
  Await(fmt::format("{} to reach scene {}", player.name, buildIndex), arrived, seconds);
}

void OnlineTest::Tap(RemotePlayer& player, std::string_view name) {
  Await(fmt::format("{} to reach {}", player.name, name), [&] { return player.CanTap(name); });
  // The place is read once, so the finger goes up where it went down even if the widget has moved.
  const Vec2 point = player.Find(name)->centre;
  player.Ask("finger", 0, "down", point.x, point.y);
  Frames(kPressFrames);
  player.Ask("finger", 0, "up", point.x, point.y);
  Frames();
}

// Typing takes the pilot a frame of its own.
void OnlineTest::Type(RemotePlayer& player, std::string_view field, std::string_view text) {
  Tap(player, field);
  // The others take their frame here and this player takes its own with "type", which keeps the
  // clocks level.
  StepAllBut(&player);
  player.Ask("type", text);
}

}  // namespace qv
