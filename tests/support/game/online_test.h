#pragma once

#include <list>

#include "server/room_server.h"
#include "tests/support/engine_test.h"
#include "tests/support/game/remote_player.h"
#include "tests/support/online/lagging_link.h"

namespace qv {

// Several games, each a process of its own, and a real server on loopback. All their clocks move together, a frame at a
// time, and a frame waits for what the server owes it, so nothing depends on the machine's speed. A step that cannot be
// taken throws; an error in a player's log fails the test.
class OnlineTest : public testing::Test {
 protected:
  ~OnlineTest() override;

  // A new game, just launched. Its preferences may still be set: `player.Ask("pref", "MAIN_CASH", 5000)`.
  RemotePlayer& Launch(std::string nickName);

  // From the launch to the choice of an online mode, connected.
  void GoOnline(RemotePlayer& player);

  // Both of those, and then a tap on that mode's card: "OpenMenuRaceMode".
  RemotePlayer& EnterLobby(std::string nickName, std::string_view card);

  // For the players launched from now on.
  void UsePoorNetwork(Impairment impairment = {});

  // Its clients see cause 10, and cause 8 when they try again.
  void StopServer();

  // These move everyone's time.
  void Frames(int count = 1);
  void Run(double seconds);
  void Await(std::string_view what, const std::function<bool()>& done, double seconds = 20);
  void AwaitText(RemotePlayer& player, std::string_view fragment, double seconds = 20);
  void AwaitScene(RemotePlayer& player, int buildIndex, double seconds = 20);
  void Tap(RemotePlayer& player, std::string_view name);                           // once a finger can reach it
  void Type(RemotePlayer& player, std::string_view field, std::string_view text);  // after what it holds

  // Its clock wraps half a minute in.
  std::unique_ptr<RoomServer> server = RoomServer::Start({.drivenClock = INT32_MAX - 30'000});

 private:
  void StepAllBut(const RemotePlayer* stepped);

  LogWatch log;
  std::optional<LaggingLink> link;
  std::list<TemporaryFolder> folders;
  std::list<RemotePlayer> players;
};

}  // namespace qv
