/*
 * Brings three players online, leads them into one game through the menus of a mode, and then
 * leaves each to play by itself from its own seed. While they play, every one is asked once per
 * Run(1) whether it has errors or a balance below zero. Gather must come first, since it fills the
 * troop that the tests and LetThemPlay walk through. The tests differ only in how the three come
 * to share a game.
 */
#include "tests/support/game/abuse.h"
#include "tests/support/game/online_test.h"

namespace qv {
namespace {

// Three monkeys who have been led into one room.
class MonkeysInRooms : public OnlineTest {
 protected:
  void Gather(std::string_view card) {
    // An even seed plays on the poor network and an odd one on the usual: 4 is poor, 5 is not.
    if (AbuseSeed() % 2 == 0) UsePoorNetwork();
    for (const char* name : {"Ada", "Bob", "Cy"}) {
      RemotePlayer& player = *troop.emplace_back(&Launch(name));
      player.Ask("clock", kAbuseTime);
      GoOnline(player);
      Tap(player, card);
    }
  }

  // Each starts at its own time, so that some leave while others are still busy.
  void LetThemPlay() {
    Await(
        "company", [&] { return std::ranges::all_of(troop, HasCompany); }, 60);
    int seed = 10 * AbuseSeed();
    // Seeds ten apart keep runs from sharing a monkey: abuse seed 3 gives 31, 32 and 33, and 4
    // starts at 41.
    for (RemotePlayer* player : troop) player->Ask("monkey", "staying", ++seed);
    const int seconds = AbuseSetting("ABUSE_ROOM_MINUTES", 1) * 60;
    // A failed ASSERT in Watch returns only from Watch, so the wrapper is what ends this function
    // too.
    ASSERT_NO_FATAL_FAILURE(Watch(seconds / 2));
    // By default 30 seconds pass with all staying, then 10 after each is set roaming, 60 in all.
    for (RemotePlayer* player : troop) {
      player->Ask("monkey", "roaming");
      ASSERT_NO_FATAL_FAILURE(Watch(seconds / 6));
    }
    const auto isHome = [](RemotePlayer* player) { return player->Ask("monkey", "homesick")["home"].As<bool>(); };
    // Counting asks every player on each poll, where all_of would stop at the first who is not
    // home.
    Await(
        "a way home", [&] { return std::ranges::count_if(troop, isHome) == std::ssize(troop); }, 400);
    // Counted per player, as secondsInCompany is: one minute for three players is 180, the most
    // that the other figure can reach.
    RecordProperty("seconds", seconds * int(troop.size()));
    RecordProperty("secondsInCompany", secondsInCompany);
  }

  std::vector<RemotePlayer*> troop;

 private:
  static bool HasCompany(RemotePlayer* player) {
    return std::ranges::any_of(player->State()["others"].Items(),
                               [](const Json& other) { return other["kind"].As<std::string>() == "player"; });
  }

  void Watch(int seconds) {
    for (; seconds > 0; --seconds) {
      Run(1);
      for (RemotePlayer* player : troop) {
        ASSERT_EQ(player->State()["errors"].As<int>(), 0) << player->Describe();
        for (const char* balance : {"MAIN_CASH", "PREMIUM_CASH"}) {
          ASSERT_GE(player->Ask("pref", balance)["value"].Or(0), 0) << player->Describe();
        }
        // A bool adds 0 or 1, so a second in which all three have company adds 3.
        secondsInCompany += HasCompany(player);
      }
    }
  }

  int secondsInCompany = 0;
};

TEST_F(MonkeysInRooms, Race) {
  Gather("OpenMenuRaceMode");
  for (RemotePlayer* player : troop) Tap(*player, "SelectTab:1:true");
  for (RemotePlayer* player : troop) Tap(*player, "OnStartRaceButtonClicked");
  LetThemPlay();
}

TEST_F(MonkeysInRooms, ShareTraffic) {
  Gather("OpenMenuTrafficMode");
  RemotePlayer& host = *troop.front();
  Tap(host, "OnCreateButtonClicked");
  Await("a room code", [&] { return host.Find("RoomCode").has_value(); });
  for (RemotePlayer* guest : {troop[1], troop[2]}) {
    Type(*guest, "roomNameInputField", host.TextOf("RoomCode"));
    Tap(*guest, "OnJoinButtonClicked");
  }
  AwaitText(host, "Players: 3/4");
  Tap(host, "OnStartGameButtonClicked");
  LetThemPlay();
}

TEST_F(MonkeysInRooms, RoamAnOpenWorld) {
  Gather("OpenMenuOpenWorldMode");
  for (RemotePlayer* player : troop) {
    Tap(*player, "OnQuckGameButtonClicked");
    Run(3);
  }
  LetThemPlay();
}

}  // namespace
}  // namespace qv
