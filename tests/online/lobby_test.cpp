// One player on the online screen, against the game's own server, with bare clients for company.
#include <list>

#include "app/home/garage_screen_manager.h"
#include "app/scene_loader.h"
#include "engine/scene/frame.h"
#include "engine/store/config.h"
#include "engine/store/prefs.h"
#include "engine/web/network.h"
#include "online/lobby/multiplayer_racing_lobby_screen.h"
#include "packages/localization/localization.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/game/game_test.h"
#include "tests/support/online/wire_client.h"

namespace qv {
namespace {

using Way = wire::Enter::Way;
using Racing = MultiplayerRacingLobbyScreen;
using testing::MatchesRegex;

class LobbyTest : public GameTest {
 protected:
  // Written in the constructor so that the file is there before a launch reads it. The doubled
  // braces are how fmt writes single ones, giving {"rooms": {"timeout": ...}}.
  LobbyTest() { folder.Write("config.json", fmt::format(R"({{"rooms": {{"timeout": {}}}}})", kTestPatience)); }

  void OpenOnlineScreen() {
    Tap("OpenScreen:screenGameModeSelection");
    Tap("OpenMultiplayerModeScreen");
    AwaitScreen("screenMultiplayerMode");
  }

  // The nickname is stored before the online screen opens, since otherwise its dialog would cover
  // the cards.
  void OpenLobby(std::string_view card) {
    LaunchToHome();
    Prefs::SetString("PLAYER_NICKNAME", "Tester");
    OpenOnlineScreen();
    Tap(card);
  }

  // Replaces what the field holds. The caret goes to the end first, so that backspaces reach all
  // of it, and there are more of them than the field shows: 10 bytes in view mean 20 presses.
  void Fill(std::string_view field, std::string text) {
    Tap(field);
    pilot->Press(Key::End);
    // A field may show only the part of a long text about the caret.
    for (size_t i = 2 * TextOf(field).size(); i > 0; --i) pilot->Press(Key::Backspace);
    pilot->Type(std::move(text));
  }

  // The widget is looked up only once it is known to be shown, so the result can be dereferenced.
  bool CanTap(std::string_view name) const { return Shows(name) && pilot->FindWidget(name)->usable; }

  void AwaitRoom() {
    Await("a room", [] { return Rooms().InRoom(); });
  }

  void AwaitText(std::string_view text) {
    Await(text, [&] { return ShowsText(text); });
  }

  // It stays connected for as long as the frames run.
  WireClient& Stranger() {
    const wire::Hello hello{.appId = Config::Get("rooms.appId").As<std::string>(), .gameVersion = "QDX_1.0"};
    WireClient& stranger = strangers.emplace_back(Network().provideLocalServer().rooms, hello);
    // Both this callback and the caller keep a reference to the client, so it must not move when
    // more strangers join.
    Frame().input.Subscribe(*pilot, [&stranger] { stranger.Listen(); });
    return stranger;
  }

  // The game must already be in a room, as its name is read unchecked. Two frames pass so that the
  // entry is dealt with before the caller goes on.
  WireClient& StrangerInMyRoom(std::string nickName = "Guest", Properties properties = {}) {
    WireClient& stranger = Stranger();
    stranger.Say(
        wire::Enter{Way::Join, Rooms().CurrentRoom()->name, {}, {}, {}, std::move(nickName), std::move(properties)});
    pilot->Frames(2);
    return stranger;
  }

  // A list, because adding to it leaves references to the earlier clients valid. A vector could
  // move them.
  std::list<WireClient> strangers;
};

TEST_F(LobbyTest, AFirstVisitAsksForANicknameUntilAFitOneIsGiven) {
  LaunchToHome();
  OpenOnlineScreen();
  pilot->Wait(1);
  EXPECT_FALSE(CanTap("CloseDialog"));
  EXPECT_FALSE(CanTap("OpenMenuRaceMode"));
  pilot->Press(Key::Escape);  // a player who would rather not choose now may leave, but not go on
  AwaitScreen("screenGameModeSelection");
  Tap("OpenMultiplayerModeScreen");
  pilot->Wait(1);
  EXPECT_FALSE(CanTap("OpenMenuRaceMode"));
  std::string wide;  // 4 to 20 characters, but wider than the tag over a car
  for (int i = 0; i < 4; ++i) wide += "\uFDFD";
  // The limits are tried from both sides, 3 and 4, then 20 and 21. Accented letters take two bytes
  // each, so characters must be counted and not bytes. The last name has five characters, but two
  // are invisible, which leaves three. It must stay last, as the field is read after the loop.
  const std::pair<std::string, bool> lengths[] = {{"abc", false},
                                                  {"abcd", true},
                                                  {"ñññññññññññññññññññń", true},
                                                  {std::string(21, 'a'), false},
                                                  {std::string(20, 'W'), true},
                                                  {wide, false},
                                                  {"\u202Eabc\u200B", false}};
  for (const auto& [name, fits] : lengths) {
    Fill("nickNameField", name);
    EXPECT_EQ(CanTap("Confirm"), fits) << name;
  }
  EXPECT_EQ(TextOf("nickNameField"), "abc") << "a name is what it looks like";
  // Long enough to be confirmed, yet refused for what it says: nothing is stored.
  Fill("nickNameField", "a ShIt name");
  Tap("Confirm");
  EXPECT_FALSE(Prefs::Has("PLAYER_NICKNAME"));

  // Markup in a name is kept as plain text, the same on screen, in the room client and in the
  // preferences.
  Fill("nickNameField", "<b>Ada</b>");
  Tap("Confirm");
  Tap("OpenDialog:false");
  EXPECT_FALSE(CanTap("OnBackButtonPressed")) << "a dialog that can be cancelled does not lead out";
  // Typed but not confirmed, so closing the dialog must leave the earlier name in place.
  Fill("nickNameField", "Second thoughts");
  Tap("CloseDialog");
  EXPECT_EQ(TextOf("nickNameView"), "<b>Ada</b>");
  EXPECT_EQ(Rooms().LocalPlayer().nickName, "<b>Ada</b>");
  EXPECT_EQ(Prefs::GetString("PLAYER_NICKNAME"), "<b>Ada</b>");
}

TEST_F(LobbyTest, AChosenRegionIsStoredAndConnectedToAndLeavingDisconnects) {
  OpenLobby("regionsDropDown");
  EXPECT_EQ(Rooms().Region(), "eu");
  Tap("Option:3");
  // Both are needed: the client is not ready while it changes servers, and until then it may still
  // be ready in the old region.
  Await("the new region", [] { return Rooms().IsConnectedAndReady() && Rooms().Region() == "asia"; });
  EXPECT_EQ(Prefs::GetInt("NETWORK_SELECTED_REGION_INDEX"), 3);
  EXPECT_FALSE(Shows("connectionFailErrorCode"));

  // A server that cannot be reached is tried once more, and then the screen is the player's again.
  const auto localServer = Network().provideLocalServer;
  // No server can be reached at port -1. The working provider was kept above and is put back once
  // the failure has been seen.
  Network().provideLocalServer = [] { return NetworkSetup::Ports{.rooms = -1}; };
  Rooms().Disconnect();
  AwaitText("ERROR CODE: 2");
  Tap("Close:connectionFailAlert");
  pilot->Wait(1);
  EXPECT_TRUE(CanTap("OpenMenuRaceMode"));

  // What the player then asks for waits for a new connection.
  Network().provideLocalServer = localServer;
  Tap("OpenMenuRaceMode");
  Tap("OnStartRaceButtonClicked");
  AwaitRoom();
  Tap("OnCancelRaceButtonClicked");
  // The first step back leads from the lobby to the online screen and the second out of it, which
  // is what ends the connection.
  Tap("OnBackButtonPressed");
  Tap("OnBackButtonPressed");
  AwaitScreen("screenGameModeSelection");
  pilot->Wait(1);
  EXPECT_EQ(Rooms().CurrentState(), RoomClient::State::Disconnected);
}

TEST_F(LobbyTest, ACodeThatIsWrongIsRefusedInEveryLobby) {
  struct Entrance {
    const char *card, *field, *join;
    std::string code;
  };

  const Entrance entrances[] = {
      {"OpenMenuRaceMode", "joinRaceWithFriendsInputField", "OnJoinRaceWithFriendsButtonClicked", "AB1234"},
      {"OpenMenuTrafficMode", "roomNameInputField", "OnJoinButtonClicked", "ABC1234"},
      {"OpenMenuOpenWorldMode", "sessionNameInputField", "OnJoinSessionByNameButtonClicked", "ABCD1234"},
  };
  // A lobby is opened ahead of the loop because every pass, the first included, begins by stepping
  // back out of one.
  OpenLobby("OpenMenuRaceMode");
  for (const Entrance& entrance : entrances) {
    Tap("OnBackButtonPressed");
    Tap(entrance.card);
    // Rooms of the wrong length exist, and the one of the right length does not.
    const std::string shorter = "Z" + entrance.code.substr(2), longer = entrance.code + "9";
    // For AB1234 these are Z1234 and AB12349. They can be joined by name, so only a check of the
    // length keeps the player out. Each needs a host of its own, as a client is in one room at a
    // time.
    for (const std::string& name : {shorter, longer}) Stranger().Enter(Way::Create, name);
    for (const std::string& typed : {shorter, longer, entrance.code}) {
      Fill(entrance.field, typed);
      Tap(entrance.join);
      Tap("Close:messageJoinRoomFailed");
      EXPECT_FALSE(Rooms().InRoom()) << typed;
    }
  }
}

TEST_F(LobbyTest, ARandomRaceCountsDownOnlyInCompanyAndLaunchesOnce) {
  OpenLobby("OpenMenuRaceMode");
  Tap("SelectTab:2:true");
  Tap("OnStartRaceButtonClicked");
  // The number counts down to 0 while the player is alone, and nothing starts. A rival's leaving
  // brings the search back in place of the countdown.
  AwaitText("SEARCHING FOR OPPONENTS... (3)");
  WireClient& quitter = StrangerInMyRoom();
  AwaitText("STARTING RACE IN 2");
  quitter.Say(wire::Leave{});
  AwaitText("SEARCHING FOR OPPONENTS... (0)");

  WireClient& rival = StrangerInMyRoom();
  rival.Say(wire::Raise{2});  // not the master's
  // Just short of 9 seconds the room is still open to others. The 0.4 that follows carries the
  // clock past 9, and only then is the property set.
  pilot->Wait(8.8);
  EXPECT_TRUE(ShowsText("STARTING RACE IN 1"));
  EXPECT_EQ(Rooms().CurrentRoom()->properties["is"], RoomValue(false));
  pilot->Wait(0.4);
  EXPECT_EQ(Rooms().CurrentRoom()->properties["is"], RoomValue(true));
  // Takes away what the rival has heard so far, so that the count at the end covers the launch
  // alone.
  rival.TakeRelayed();
  rival.Say(wire::SetPlayer{"Renamed"});  // has the view made anew
  pilot->Wait(1.7);
  // Still no scene being loaded about 10.9 seconds after the rival came, although the room was
  // marked long before.
  EXPECT_FALSE(SceneLoader::Instance());
  AwaitScene(5);
  const auto isEvent = [](const wire::Relayed& each) { return std::holds_alternative<wire::Raise>(each.action); };
  // One event only: making the view anew during the countdown must not start the race a second
  // time.
  EXPECT_EQ(std::ranges::count_if(rival.TakeRelayed(), isEvent), 1);
  EXPECT_TRUE(QZ_GamePlayHandler::IsOnlineRacing());
}

TEST_F(LobbyTest, WhatAStrangerClaimsFallsBackToDefaults) {
  OpenLobby("OpenMenuTrafficMode");
  WireClient& host = Stranger();
  // A map that does not exist, a name with markup, a line break and 90 letters, a car number far
  // out of range, and text where a number belongs.
  host.Say(wire::Enter{.way = Way::Create,
                       .name = "ABC1234",
                       .options = {.maxPlayers = 32, .properties = {{"2", 99}}},
                       .nickName = "<size=900>Big\n" + std::string(90, 'i'),
                       .playerProperties = {{"0", 1'000'000}, {"PL", "high"}}});
  for (int i = 0; i < 5; ++i) Stranger().Enter(Way::Join, "ABC1234");
  Fill("roomNameInputField", "ABC1234");
  Tap("OnJoinButtonClicked");
  // The host, the five who followed and the player make seven.
  AwaitText("PLAYERS: 7/32");
  // The line break became a space and the name was cut to 20 characters: 10 of markup, 3 for Big,
  // the space and six letters.
  EXPECT_EQ(TextOf("PlayerName:0"), "<size=900>Big iiiiii");
  // Comes from the one who made the room, so unlike the rival's in the race above it is obeyed,
  // and the unknown map gives way to a real one.
  host.Say(wire::Raise{1});
  AwaitScene(3);
}

TEST_F(LobbyTest, AQuickGameJoinsOnlyAPublicRoomOnItsOwnMap) {
  OpenLobby("OpenMenuOpenWorldMode");
  const auto host = [&](std::string name, int mode, int map, bool visible) {
    Stranger().Enter(Way::Create, std::move(name), {15, visible, true, {{"1", mode}, {"2", map}}, {"1", "2"}});
  };
  // Each of the first three differs in one thing: the map, being hidden, the mode. The fitting
  // room comes last, so taking simply the first one would fail.
  host("AAAA0001", 1, 0, true);
  host("AAAA0002", 1, 1, false);
  host("AAAA0003", 3, 1, true);
  host("AAAA0004", 1, 1, true);
  // The four hosts and the player. Waiting for this number makes sure that all the rooms exist
  // before the search.
  AwaitText("Players Online: 5");
  Tap("OnQuckGameButtonClicked");
  AwaitScene(9);
  EXPECT_EQ(Rooms().CurrentRoom()->name, "AAAA0004");

  // Back in the lobby it came from, to make a private room on the other map.
  Tap("OpenPauseScreen");
  Tap("LoadHomeScene");
  Tap("SelectTab:0:true");
  Tap("makeRoomPrivateSwitch");
  Tap("OnCreateSessionButtonClicked");
  AwaitScene(8);
  EXPECT_THAT(Rooms().CurrentRoom()->name, MatchesRegex("[A-Z]{4}[0-9]{4}"));
  WireClient& seeker = Stranger();
  StrangerInMyRoom();  // it would now be the fullest
  // Asks for the very mode and map of the private room, so only its being hidden keeps the seeker
  // out. The player and the guest remain two.
  seeker.Say(wire::Enter{.way = Way::JoinRandomOrCreate, .filter = {{"1", 1}, {"2", 0}}});
  pilot->Frames(2);
  EXPECT_EQ(Rooms().CurrentRoom()->PlayerCount(), 2);
}

TEST_F(LobbyTest, AnOpenWorldWhoseLastRoomIsGoneStartsOffline) {
  OpenLobby("OpenMenuOpenWorldMode");
  // Once connected, the attempt to return can fail only because the room is gone, not for want of
  // a server.
  Await("the service", [] { return Rooms().IsConnectedAndReady(); });
  Prefs::SetString("LAST_ROOM_CONNECTED_NAME", "GONE1234");
  SceneLoader::LoadScene(8);
  AwaitScene(8);
  Await("a car", [] { return bool(VehicleScene::Instance().activePlayerVehicle); });
  EXPECT_FALSE(Rooms().InRoom());
  EXPECT_EQ(GarageScreenManager::lastGameMode(), GarageScreenManager::LastGameMode::FreeDrive);
}

TEST_F(LobbyTest, TheRoomIsToldOfTheSelectedCarAsItWasLeftInTheGarage) {
  options.platform = Platform::Android;
  Launch();
  // Set after the launch and before the lobby opens, with a frame between, so that the car is in
  // place when its properties are sent.
  Prefs::SetInt("CAR_ID_SELECTED_BY_USER", 4);
  Prefs::SetInt("IS_CAR_UNLOCKED4", 1);
  Prefs::SetInt("VEHICLE_COLORS_BODY_PART_4_0", 7);
  pilot->Frames();
  OpenLobby("OpenMenuTrafficMode");
  Tap("OnCreateButtonClicked");
  AwaitRoom();

  // The newcomer's second message is the reply to entering and lists who is there, the player
  // first. get throws if it is of another kind.
  const Properties seen = std::get<wire::Entered>(StrangerInMyRoom().heard.at(1)).players.front().properties;
  EXPECT_EQ(seen["0"], RoomValue(4));
  EXPECT_EQ(seen["PL"], RoomValue(1));
  EXPECT_GT(seen["1"].Or(0), 100);
  // The colours travel as a list. Should the entry be missing, the fallback gives 0 and the check
  // fails without a crash.
  EXPECT_EQ(seen["9"].Or(std::vector{0}).front(), 7);
  EXPECT_EQ(seen["29"], RoomValue("Android"));
}

TEST_F(LobbyTest, TheWinRateIsThatOfTheLastTenRaces) {
  Launch();
  // The number of races goes up before the result is added, in the same order for each race.
  const auto race = [](bool won) {
    Racing::SetNumberOfRacesParticipated(Racing::NumberOfRacesParticipated() + 1);
    Racing::AddRaceState(won);
  };
  // Seven wins and two losses are nine races, too few for a rate. The tenth, a loss, makes it 7 of
  // 10, and the eleventh pushes out the oldest, a win, which leaves 6.
  for (int i = 0; i < 9; ++i) race(i < 7);
  EXPECT_EQ(Racing::GetWinRateString(), "Win Rate: --");
  race(false);
  EXPECT_EQ(Racing::GetWinRateString(), "Win Rate: 7/10");
  race(false);
  EXPECT_EQ(Racing::GetWinRate(), 6);
}

class LobbyLookTest : public LobbyTest, public testing::WithParamInterface<std::tuple<int, const char*>> {};

TEST_P(LobbyLookTest, EveryViewIsTidy) {
  const auto [width, language] = GetParam();
  // Set before OpenLobby launches the game, so that every screen is laid out at this width from
  // the start.
  options.engine.screenSize = {width, 720};
  const auto look = [&](std::string_view button) {
    Tap(button);
    pilot->Wait(0.6);
    ExpectTidy();
  };
  // Twenty times W is about the widest name that the nickname dialog accepts, which puts the most
  // strain on the player list.
  const auto fillRoom = [&] {
    for (int i = 0; i < 3; ++i) StrangerInMyRoom(std::string(20, 'W'));
    ExpectTidy();
  };
  OpenLobby("OpenDialog:false");
  Localization::SetLanguage(language);
  look("nickNameField");
  look("CloseDialog");
  Tap("regionsDropDown");
  Tap("Option:0");
  // The list is opened again with its first option chosen, then left on one far down, so both ends
  // of it are laid out.
  Tap("regionsDropDown");
  look("Option:16");
  look("OpenMenuOpenWorldMode");
  // No code has been typed, so the join is refused and its message is one more view to check.
  look("OnJoinSessionByNameButtonClicked");
  Tap("Close:messageJoinRoomFailed");
  Tap("OnBackButtonPressed");

  look("OpenMenuTrafficMode");
  look("OnCreateButtonClicked");
  fillRoom();
  Tap("OnBackButtonPressed");

  look("OpenMenuRaceMode");
  look("OnCreateRaceWithFriendsButtonClicked");
  fillRoom();
  Tap("OnBackButtonPressed");
  Tap("OpenMenuRaceMode");
  look("OnStartRaceButtonClicked");
  fillRoom();
}

// Three pairs and not every combination: each width comes with one language, among them Arabic,
// which runs from right to left.
INSTANTIATE_TEST_SUITE_P(, LobbyLookTest,
                         testing::Values(std::tuple(960, "es"), std::tuple(1280, "en"), std::tuple(1680, "ar")));

}  // namespace
}  // namespace qv
