// Whole online games, each player in a process of their own, by taps and keys.
#include "tests/support/game/online_test.h"

namespace qv {
namespace {

using Players = std::initializer_list<RemotePlayer*>;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr int kHome = 1;

class OnlineJourneyTest : public OnlineTest {
 protected:
  // The result is a copy of one moment, taken from what this player's own process reports, so two
  // calls may differ. The player's own car is not among them: AwaitCars counts on one fewer than
  // there are players.
  static std::vector<Json> Others(RemotePlayer& player, std::string_view kind) {
    std::vector<Json> others = player.State()["others"].Items();
    std::erase_if(others, [&](const Json& other) { return other["kind"].As<std::string>() != kind; });
    return others;
  }

  static Vec3 PlaceOf(const Json& car) { return car["position"].As<Vec3>(); }

  // The road runs along z, so z alone says how far a player has come, and the difference of two is
  // the gap between them.
  static float Distance(RemotePlayer& player) { return PlaceOf(player.State()["car"]).z; }

  static int Gold(RemotePlayer& player) { return player.Ask("pref", "MAIN_CASH")["value"].As<int>(); }

  // Keeps the order of the widgets, which the tests compare as well as the names.
  static std::vector<std::string> Listed(RemotePlayer& player) {
    std::vector<std::string> names;
    for (const RemotePlayer::Widget& widget : player.Widgets()) {
      if (widget.name == "nickName") names.push_back(widget.text);
    }
    return names;
  }

  // The looks are saved before the player goes online, and the opponent is later expected to see
  // just these values, as "paint 12, rim 5, plate BOB 22". The 100 gold is the balance from which
  // the tests count the prizes.
  RemotePlayer& Racer(std::string name, int paint, int rim, const std::string& plate) {
    RemotePlayer& player = Launch(std::move(name));
    player.Ask("pref", "MAIN_CASH", 100);
    player.Ask("pref", "VEHICLE_COLORS_BODY_PART_0_0", paint);
    player.Ask("pref", "0rimID", rim);
    player.Ask("pref", "CAR_NUMBER_PLATE_TEXT0", plate);
    GoOnline(player);
    Tap(player, "OpenMenuRaceMode");
    return player;
  }

  std::string AwaitCode(RemotePlayer& host) {
    Await("a room code", [&] { return host.Find("RoomCode").has_value(); });
    return host.TextOf("RoomCode");
  }

  void AwaitCars(Players players) {
    for (RemotePlayer* player : players) {
      // The player's own car is not counted: three players wait for two others, and one alone for
      // none, which holds at once.
      Await(
          "everyone's car", [&] { return Others(*player, "player").size() == players.size() - 1; }, 30);
      // The car's existence is awaited too, because callers read its position straight after this.
      Await("the HUD", [&] { return player->CanTap("OpenPauseScreen") && player->State()["car"].Exists(); });
    }
  }

  void StartRandomRace(Players players) {
    for (RemotePlayer* player : players) Tap(*player, "OnStartRaceButtonClicked");
    AwaitCars(players);
  }

  void StartRaceByCode(RemotePlayer& host, RemotePlayer& guest) {
    Tap(host, "OnCreateRaceWithFriendsButtonClicked");
    // The code is awaited before anything is typed, so the guest cannot try to join a room that
    // the host has not yet been given.
    Type(guest, "joinRaceWithFriendsInputField", AwaitCode(host));
    Tap(guest, "OnJoinRaceWithFriendsButtonClicked");
    Tap(host, "OnStartRaceButtonClicked");
    AwaitCars({&host, &guest});
  }

  void StartTraffic(RemotePlayer& host, Players guests) {
    Tap(host, "OnCreateButtonClicked");
    const std::string code = AwaitCode(host);
    for (RemotePlayer* guest : guests) {
      Type(*guest, "roomNameInputField", code);
      Tap(*guest, "OnJoinButtonClicked");
    }
    // The host is counted too: two guests make "Players: 3/4". Starting before this text shows
    // could leave a guest behind.
    AwaitText(host, fmt::format("Players: {}/4", guests.size() + 1));
    Tap(host, "OnStartGameButtonClicked");
  }

  // Both hold the throttle from before the start. Returns with the results on both screens.
  void Race(RemotePlayer& one, RemotePlayer& other) {
    // With the throttle already down, the check of the distances at the count of one shows that
    // nobody can creep off the line early.
    for (RemotePlayer* player : {&one, &other}) player->SetKey("Up", true);
    const auto counts = [](RemotePlayer& player) { return player.Find("countdown1").has_value(); };
    Await("the count of one", [&] { return counts(one); });
    // Two frames of grace for the other process. After them both must show the same count, which
    // is how the test sees that the two countdowns run together.
    Frames(2);
    EXPECT_TRUE(counts(other));
    for (RemotePlayer* player : {&one, &other}) EXPECT_NEAR(Distance(*player), 0, 0.2f);
    Run(3);
    for (RemotePlayer* player : {&one, &other}) EXPECT_GT(Distance(*player), 3);

    // A second without throttle costs the other some ground, so the two runs are not the same to
    // the last metre.
    other.SetKey("Up", false);
    Run(1);
    other.SetKey("Up", true);
    for (RemotePlayer* player : {&one, &other}) {
      // The throttle stays down until each player's own results appear, and the wait for the
      // second begins only when the first has ended.
      Await(
          "the results", [&] { return player->State()["screen"].As<std::string>() == "racingOnlineResultsScreen"; },
          400);
      player->SetKey("Up", false);
    }
    Run(2);
  }

  // Gives rows such as "1 Adaline 83.512", read from widgets named after the part and the place,
  // as "ResultName:1". Works only while the results are on screen.
  static std::vector<std::string> Ranking(RemotePlayer& player) {
    std::vector<std::string> rows;
    for (const char* place : {"1", "2"}) {
      const auto text = [&](const std::string& part) { return player.TextOf("Result" + part + ":" + place); };
      rows.push_back(fmt::format("{} {} {}", text("Place"), text("Name"), text("Time")));
    }
    return rows;
  }

  void ExpectOneRanking(RemotePlayer& one, RemotePlayer& other) {
    // Each row needs a place, a name and a time with three decimals, so a player without a place
    // or a time fails here, even if both screens agree on it.
    EXPECT_THAT(Ranking(one),
                ElementsAre(MatchesRegex("1 .* [0-9]+\\.[0-9]{3}"), MatchesRegex("2 .* [0-9]+\\.[0-9]{3}")));
    EXPECT_EQ(Ranking(one), Ranking(other));
  }

  // Read from the player's own results screen, so it must be called before ReturnToLobby. First
  // place is worth 2000 and second 1000.
  static int PrizeOf(RemotePlayer& player) { return player.TextOf("ResultName:1") == player.name ? 2000 : 1000; }

  void ReturnToLobby(RemotePlayer& player) {
    Tap(player, "OnContinueButtonClicked");
    // An ad may or may not come between the race and the lobby. Waiting for either avoids a tap on
    // a Close button that never appears.
    Await("the lobby or an ad", [&] { return player.Scene() == kHome || player.CanTap("Close"); });
    if (player.Scene() != kHome) Tap(player, "Close");
    Await("the lobby", [&] { return player.CanTap("OnCreateRaceWithFriendsButtonClicked"); });
  }

  void ExpectTrafficToMove(RemotePlayer& player) {
    Run(3);  // a copy that is no longer reported has come to rest by then
    const auto before = Others(player, "traffic");
    Run(1);
    // The cars are told apart by place alone: one has moved if no car stood within 3 m of it a
    // second before, which takes about 11 km/h. Of 10 cars, 6 must have moved. If no traffic is
    // seen at all, 0 > 0 fails.
    const auto moved = std::ranges::count_if(Others(player, "traffic"), [&](const Json& car) {
      return std::ranges::none_of(before,
                                  [&](const Json& was) { return glm::distance(PlaceOf(car), PlaceOf(was)) < 3; });
    });
    EXPECT_GT(moved, std::ssize(before) / 2);
  }

  // Every car that one sees, the other sees in the same place, but for any that is just being moved.
  static void ExpectSameTraffic(RemotePlayer& one, RemotePlayer& other) {
    const auto seen = Others(one, "traffic"), alsoSeen = Others(other, "traffic");
    const auto unmatched = std::ranges::count_if(seen, [&](const Json& car) {
      const auto isIt = [&](const Json& copy) { return glm::distance(PlaceOf(car), PlaceOf(copy)) < 3; };
      return std::ranges::none_of(alsoSeen, isIt);
    });
    // Without a least number, two empty roads would count as the same traffic.
    EXPECT_GE(seen.size(), 5u);
    EXPECT_LE(unmatched, 1);
    // The matching above goes only from one to the other, so the sizes are compared to catch cars
    // that just the other sees.
    EXPECT_NEAR(alsoSeen.size(), seen.size(), 1);
  }
};

TEST_F(OnlineJourneyTest, StrangersRaceAndThenRaceAgainByCode) {
  RemotePlayer& ada = Racer("Adaline", 7, 3, "ADA 1");
  RemotePlayer& bob = Racer("Bobby", 12, 5, "BOB 22");
  int adasGold = 100, bobsGold = 100;
  for (const bool byCode : {false, true}) {
    // The first race is between strangers and the second in a room that Bobby makes, entered by
    // players who have just come back from a race.
    byCode ? StartRaceByCode(bob, ada) : StartRandomRace({&ada, &bob});
    EXPECT_EQ(Others(ada, "player").at(0)["look"].As<std::string>(), "paint 12, rim 5, plate BOB 22");
    EXPECT_EQ(Others(bob, "player").at(0)["look"].As<std::string>(), "paint 7, rim 3, plate ADA 1");
    Race(ada, bob);
    ExpectOneRanking(ada, bob);
    // The expected balance grows inside the check, from the results that are still on screen, and
    // so carries over to the second race.
    EXPECT_EQ(Gold(ada), adasGold += PrizeOf(ada));
    EXPECT_EQ(Gold(bob), bobsGold += PrizeOf(bob));
    for (RemotePlayer* player : {&ada, &bob}) ReturnToLobby(*player);
  }
  // Twice the 100 they began with, and 2000 + 1000 for each of two races: 200 + 6000. It shows
  // that two first and two second prizes were paid, which the checks above, each trusting one
  // player's screen, do not.
  EXPECT_EQ(adasGold + bobsGold, 6200);
}

TEST_F(OnlineJourneyTest, ARaceOnAPoorNetworkEndsWithOneRanking) {
  UsePoorNetwork();
  RemotePlayer& ada = Racer("Adaline", 7, 3, "ADA 1");
  RemotePlayer& bob = Racer("Bobby", 12, 5, "BOB 22");
  StartRandomRace({&ada, &bob});
  Race(ada, bob);
  ExpectOneRanking(ada, bob);
}

TEST_F(OnlineJourneyTest, ARacesTrafficOutlivesItsMaster) {
  RemotePlayer& host = EnterLobby("Hostess", "OpenMenuRaceMode");
  RemotePlayer& heir = EnterLobby("Heiress", "OpenMenuRaceMode");
  StartRaceByCode(host, heir);
  host.Kill();
  // While the host's car is still there, traffic that moves might owe it to the host's last
  // reports.
  Await(
      "the host to be given up", [&] { return Others(heir, "player").empty(); }, 30);
  ExpectTrafficToMove(heir);
}

TEST_F(OnlineJourneyTest, ARacesTrafficDrivesOnWhenItsMasterHasFinished) {
  RemotePlayer& host = EnterLobby("Hostess", "OpenMenuRaceMode");
  RemotePlayer& guest = EnterLobby("Guest", "OpenMenuRaceMode");
  StartRaceByCode(host, guest);
  // Only the host drives. The guest is left at the start, and the traffic it sees must keep moving
  // while the host looks at the results.
  host.SetKey("Up", true);
  Await(
      "the results", [&] { return host.State()["screen"].As<std::string>() == "racingOnlineResultsScreen"; }, 400);
  ExpectTrafficToMove(guest);
}

TEST_F(OnlineJourneyTest, ThreeShareTrafficThatOutlivesItsMaster) {
  RemotePlayer& host = EnterLobby("Hostess", "OpenMenuTrafficMode");
  RemotePlayer& heir = EnterLobby("Heiress", "OpenMenuTrafficMode");
  RemotePlayer& third = EnterLobby("Third", "OpenMenuTrafficMode");
  Tap(host, "SelectTab:3:true");
  StartTraffic(host, {&heir, &third});
  AwaitCars({&host, &heir, &third});
  // Setting off 0.7 s after one another spreads the three along the road, so they do not see the
  // traffic from one spot.
  for (RemotePlayer* player : {&host, &heir, &third}) {
    player->SetKey("Up", true);
    Run(0.7);
  }
  Run(12);
  for (RemotePlayer* guest : {&heir, &third}) ExpectSameTraffic(host, *guest);

  host.Kill();
  AwaitText(third, "Hostess Left the room");
  // This mark is set once, when the host is lost. With the farthest car at 900 m, both others must
  // pass 1000 m before their traffic is compared, well beyond the road as the host left it.
  float farthest = 0;
  for (const Json& car : Others(third, "traffic")) farthest = std::max(farthest, PlaceOf(car).z);
  Await(
      "the old traffic to be left behind", [&] { return std::min(Distance(heir), Distance(third)) > farthest + 100; },
      90);
  ExpectSameTraffic(heir, third);
  const auto traffic = Others(third, "traffic");
  // Cars that all stood still would match in both games too, so some must also be seen driving.
  EXPECT_GE(std::ranges::count_if(traffic, [](const Json& car) { return car["kmh"].As<float>() > 20; }), 3);

  // The third brakes to a stand while the heir still holds the throttle, which opens the gap that
  // the respawn has to close.
  third.SetKey("Up", false);
  third.SetKey("Space", true);
  Await(
      "a gap", [&] { return Distance(heir) > Distance(third) + 150; }, 60);
  Tap(third, "RespawnVehicle");
  // A car far behind is put 15 m behind the one in front: with the heir at 1000 m, at about 985.
  // The wide margin allows for the heir, who drives on between the two readings.
  EXPECT_NEAR(Distance(third), Distance(heir) - 15, 10);
}

TEST_F(OnlineJourneyTest, ALateJoinerChatsEmotesAndIsListed) {
  RemotePlayer& ada = EnterLobby("Adaline", "OpenMenuOpenWorldMode");
  // The name holds a formatting tag, which must show as plain characters wherever the name
  // appears.
  RemotePlayer& bob = EnterLobby("<b>Bobby", "OpenMenuOpenWorldMode");
  Tap(ada, "OnQuckGameButtonClicked");
  AwaitCars({&ada});
  // Ada leaves the place where she appeared and brakes before Bobby joins, so a copy put at her
  // starting point would fail the check of the distance.
  ada.SetKey("Up", true);
  Run(2);
  ada.SetKey("Up", false);
  ada.SetKey("Space", true);
  Tap(bob, "OnQuckGameButtonClicked");
  AwaitText(ada, "<b>Bobby Joined The Room");
  AwaitCars({&ada, &bob});
  EXPECT_LT(glm::distance(PlaceOf(Others(bob, "player").at(0)), PlaceOf(ada.State()["car"])), 0.5f);

  Tap(bob, "ChatScreenOpened");
  Type(bob, "chatField", "<size=900>Hola, مرحبا");
  Tap(bob, "SendMessage");
  AwaitText(ada, "<b>Bobby: <size=900>Hola");
  Tap(ada, "ChatScreenOpened");
  EXPECT_EQ(ada.TextOf("messageText"), "<size=900>Hola, مرحبا");
  EXPECT_EQ(bob.TextOf("messageSenderText"), "<b>Bobby");
  // Ada has had the chat open, so after closing it nothing may count as unread.
  for (RemotePlayer* player : {&ada, &bob}) Tap(*player, "ChatScreenClosed");
  EXPECT_FALSE(ada.Find("unreadMessagesCountText"));

  // Gives -1 while no emote is shown. Needs Bobby's car to be present, as at(0) does not allow for
  // an empty list.
  const auto emoteSeen = [&] { return Others(ada, "player").at(0)["emote"].As<int>(); };
  Tap(bob, "ShowEmotesMenu");
  Tap(bob, "Emote: 5");
  Await(
      "the emote", [&] { return emoteSeen() == 5; }, 0.5);
  Await(
      "its end", [&] { return emoteSeen() == -1; }, 2.5);

  Tap(ada, "OnDropdownButtonClicked");
  EXPECT_EQ(ada.TextOf("roomName"), bob.TextOf("roomName"));
  EXPECT_THAT(Listed(ada), ElementsAre("<b>Bobby", "Adaline"));
  Tap(bob, "OpenPauseScreen");
  Tap(bob, "LoadHomeScene");
  // Awaits the notice first, since the list and the cars change only when word of the leaving has
  // arrived.
  AwaitText(ada, "<b>Bobby Left the room");
  EXPECT_THAT(Listed(ada), ElementsAre("Adaline"));
  EXPECT_TRUE(Others(ada, "player").empty());
}

TEST_F(OnlineJourneyTest, WhenTheServerStopsARaceAndSharedTrafficGoHome) {
  RemotePlayer& ada = EnterLobby("Adaline", "OpenMenuRaceMode");
  RemotePlayer& bob = EnterLobby("Bobby", "OpenMenuRaceMode");
  RemotePlayer& host = EnterLobby("Hostess", "OpenMenuTrafficMode");
  RemotePlayer& guest = EnterLobby("Guest", "OpenMenuTrafficMode");
  StartTraffic(host, {&guest});
  StartRaceByCode(ada, bob);
  // StartRaceByCode waits for the cars itself, but StartTraffic returns at the tap, so this pair
  // is awaited here, before the server stops.
  AwaitCars({&host, &guest});

  StopServer();
  for (RemotePlayer* player : {&ada, &bob, &host, &guest}) {
    // Nobody taps anything: each of the four must find its own way home and then say why.
    AwaitScene(*player, kHome);
    AwaitText(*player, "ERROR CODE: 8");
  }
}

}  // namespace
}  // namespace qv
