// Players in processes of their own find each other and reach the same scene.
#include "tests/support/game/online_test.h"

namespace qv {
namespace {

using testing::MatchesRegex;

class GatheringTest : public OnlineTest {
 protected:
  // The widget is awaited before its text is read. What it shows is what the guests then type to
  // get in.
  std::string AwaitCode(RemotePlayer& host) {
    Await("a room code", [&] { return host.Find("RoomCode").has_value(); });
    return host.TextOf("RoomCode");
  }

  void JoinRace(RemotePlayer& guest, std::string_view code) {
    Type(guest, "joinRaceWithFriendsInputField", code);
    Tap(guest, "OnJoinRaceWithFriendsButtonClicked");
  }

  void JoinTraffic(RemotePlayer& guest, std::string_view code) {
    Type(guest, "roomNameInputField", code);
    Tap(guest, "OnJoinButtonClicked");
  }
};

TEST_F(GatheringTest, StrangersOnAPoorNetworkRaceOnTheMapOfTheFirst) {
  UsePoorNetwork();
  RemotePlayer& ada = EnterLobby("Adaline", "OpenMenuRaceMode");
  RemotePlayer& bob = EnterLobby("Bobby", "OpenMenuRaceMode");
  // Only Adaline picks a map. Bobby starts once she is already searching, so he finds her room
  // instead of opening his own, and both must reach the scene of her choice.
  Tap(ada, "SelectTab:1:true");
  Tap(ada, "OnStartRaceButtonClicked");
  AwaitText(ada, "Searching for opponents");
  Tap(bob, "OnStartRaceButtonClicked");
  for (RemotePlayer* player : {&ada, &bob}) AwaitText(*player, "Starting race in");
  // Entry 1 is the other player on both screens, so the two lists are not in the same order.
  EXPECT_EQ(ada.TextOf("PlayerName:1"), "Bobby");
  EXPECT_EQ(bob.TextOf("PlayerName:1"), "Adaline");
  for (RemotePlayer* player : {&ada, &bob}) AwaitScene(*player, 4);
}

TEST_F(GatheringTest, FriendsRaceWhenTheirHostSaysAndALatecomerIsTurnedAway) {
  RemotePlayer& host = EnterLobby("Hostess", "OpenMenuRaceMode");
  RemotePlayer& guest = EnterLobby("Guest", "OpenMenuRaceMode");
  RemotePlayer& late = EnterLobby("Latecomer", "OpenMenuRaceMode");
  Tap(host, "OnCreateRaceWithFriendsButtonClicked");
  const std::string code = AwaitCode(host);
  EXPECT_THAT(code, MatchesRegex("[A-Z]{2}[0-9]{4}"));
  // Alone in the room, the host has nothing to start yet.
  EXPECT_FALSE(host.Find("OnStartRaceButtonClicked"));

  JoinRace(guest, code);
  // Longer than the countdown of a race among strangers, to show that a race among friends does
  // not start by itself however long its players wait.
  Run(12);
  EXPECT_TRUE(guest.ShowsText("Waiting for the host"));
  EXPECT_FALSE(guest.Find("OnStartRaceButtonClicked"));

  // The host starts before the latecomer types the code, so the code is right but the room is
  // already closed.
  Tap(host, "OnStartRaceButtonClicked");
  JoinRace(late, code);
  Tap(late, "Close:messageJoinRoomFailed");
  for (RemotePlayer* player : {&host, &guest}) AwaitScene(*player, 3);
  // Being refused leaves the latecomer in a working lobby, not stuck behind the message.
  EXPECT_TRUE(late.CanTap("OnStartRaceButtonClicked"));
}

TEST_F(GatheringTest, ATrafficRoomOutlivesItsHostAndIsShutOnceItStarts) {
  RemotePlayer& host = EnterLobby("Hostess", "OpenMenuTrafficMode");
  RemotePlayer& heir = EnterLobby("Heiress", "OpenMenuTrafficMode");
  RemotePlayer& third = EnterLobby("Third", "OpenMenuTrafficMode");
  RemotePlayer& late = EnterLobby("Latecomer", "OpenMenuTrafficMode");
  Tap(host, "SelectTab:4:true");
  Tap(host, "OnCreateButtonClicked");
  const std::string code = AwaitCode(host);
  EXPECT_THAT(code, MatchesRegex("[A-Z]{3}[0-9]{4}"));
  EXPECT_TRUE(host.ShowsText("More players are needed"));
  // The order matters: the heiress enters right after the host and is therefore the one expected
  // to take over.
  for (RemotePlayer* guest : {&heir, &third}) JoinTraffic(*guest, code);
  // All three must be in the room before the host goes, or there would be no one to inherit it.
  AwaitText(heir, "Players: 3/4");
  EXPECT_FALSE(heir.Find("OnStartGameButtonClicked"));

  // The process ends without leaving the room first, so the others learn of it from the server.
  host.Kill();
  Tap(heir, "OnStartGameButtonClicked");
  for (RemotePlayer* player : {&heir, &third}) AwaitScene(*player, 7);

  JoinTraffic(late, code);
  Tap(late, "Close:gameAlreadyStartedMessage");
  // The refusal has put the latecomer back where the modes are chosen, and the way in still works.
  Tap(late, "OpenMenuTrafficMode");
}

TEST_F(GatheringTest, WhenTheServerStopsALobbySaysSoAndAnOpenWorldGoesHome) {
  RemotePlayer& waiting = EnterLobby("Waiting", "OpenMenuRaceMode");
  RemotePlayer& roaming = EnterLobby("Roaming", "OpenMenuOpenWorldMode");
  Tap(waiting, "OnStartRaceButtonClicked");
  Tap(roaming, "OnQuckGameButtonClicked");
  // The car shows that this player is really in the world, not still on the way there, when the
  // server stops.
  Await("the car", [&] { return roaming.State()["car"].Exists(); });

  StopServer();
  AwaitText(waiting, "ERROR CODE: 10");
  Tap(waiting, "Close:connectionFailAlert");
  // The one who was waiting stays on the same screen and may try again. The one who was driving is
  // taken to another scene and finds the reason there.
  EXPECT_TRUE(waiting.CanTap("OnStartRaceButtonClicked"));
  AwaitScene(roaming, 1);
  AwaitText(roaming, "ERROR CODE: 8");
}

}  // namespace
}  // namespace qv
