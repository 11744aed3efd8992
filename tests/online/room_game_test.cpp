// One game in a room with stand-ins, who say what no sound game would.
#include <list>

#include "app/economy/currency.h"
#include "content/cars/traffic.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/store/config.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/web/network.h"
#include "gameplay/traffic/traffic_car.h"
#include "online/car/copy_fade.h"
#include "online/car/network_player_vehicle.h"
#include "online/car/network_sync.h"
#include "online/lobby/multiplayer_lobby_manager.h"
#include "online/online_helper_tools.h"
#include "online/race/multiplayer_racing_mode_game_manager.h"
#include "online/race/racing_results_screen.h"
#include "online/room/chat_messages_list.h"
#include "online/traffic_mode/traffic_mode_game_manager.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/vehicle_scene.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"
#include "server/hosted_room.h"
#include "tests/support/game/offline_test.h"
#include "tests/support/online/stand_in.h"

namespace qv {
namespace {

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class RoomGameTest : public OfflineTest {
 protected:
  // Written in the constructor, so the short timeout is in place before a test launches the game.
  // The doubled braces are how fmt writes single ones.
  RoomGameTest() { folder.Write("config.json", fmt::format(R"({{"rooms": {{"timeout": {}}}}})", kTestPatience)); }

  void Host(std::string_view card, std::string_view create) {
    LaunchToHome();
    Prefs::SetString("PLAYER_NICKNAME", "Tester");
    for (const std::string_view button : {"OpenScreen:screenGameModeSelection", "OpenMultiplayerModeScreen"})
      Tap(button);
    Tap(card);
    Tap(create);
    Await("a room", [] { return Rooms().InRoom(); });
  }

  // The game must be in a room already, since the guest enters that room by name. Takes the appId
  // from the game's own configuration.
  StandIn& Guest(std::string nickName, Properties properties = {}) {
    const wire::Hello hello{.appId = Config::Get("rooms.appId").As<std::string>(), .gameVersion = "QDX_1.0"};
    StandIn& guest = guests.emplace_back(Network().provideLocalServer().rooms, hello, Rooms().CurrentRoom()->name,
                                         std::move(nickName), std::move(properties));
    // The lambda keeps a reference to the guest, so the guest must stay where it is in memory.
    Frame().input.Subscribe(*pilot, [&guest] { guest.client.Listen(); });
    return guest;
  }

  void Start(std::string_view button) {
    Tap(button);
    // The button may show before it can be tapped, so both are awaited.
    Await("the HUD", [&] { return Shows("OpenPauseScreen") && pilot->FindWidget("OpenPauseScreen")->usable; });
    pilot->Wait(0.5);
  }

  StandIn& StartTrafficWith(Properties properties = {}) {
    Host("OpenMenuTrafficMode", "OnCreateButtonClicked");
    StandIn& guest = Guest("Guest", std::move(properties));
    Start("OnStartGameButtonClicked");
    // The guest's car goes into the lane at x = 5.4, level with the start. The frames after it let
    // the game receive the car, which CarOf needs.
    guest.SpawnCar("Cars/supercar", {5.4f, 0, 0});
    pilot->Frames(3);
    return guest;
  }

  void HostRace() { Host("OpenMenuRaceMode", "OnCreateRaceWithFriendsButtonClicked"); }

  // The game as a guest in shared traffic that a stand-in rules.
  StandIn& JoinTrafficOfAStandIn() {
    constexpr char kCode[] = "ABC1234";
    LaunchToHome();
    Prefs::SetString("PLAYER_NICKNAME", "Tester");
    for (const std::string_view button : {"OpenScreen:screenGameModeSelection", "OpenMultiplayerModeScreen"})
      Tap(button);
    Tap("OpenMenuTrafficMode");
    const wire::Hello hello{.appId = Config::Get("rooms.appId").As<std::string>(), .gameVersion = "QDX_1.0"};
    StandIn& host = guests.emplace_back(Network().provideLocalServer().rooms, hello, "", "Hostess");
    Frame().input.Subscribe(*pilot, [&host] { host.client.Listen(); });
    // The room must exist before the game types its code. Its properties are those by which the
    // lobby tells the mode and the map.
    host.client.Enter(wire::Enter::Way::Create, kCode,
                      {.maxPlayers = 4,
                       .properties = {{MultiplayerLobbyManager::RoomPropertyKey_MODE,
                                       MultiplayerLobbyManager::RoomPropertyValue_TrafficMode},
                                      {MultiplayerLobbyManager::RoomPropertyKey_MAP, 0}}});
    Tap("roomNameInputField");
    pilot->Type(kCode);
    Tap("OnJoinButtonClicked");
    Await("a room", [] { return Rooms().InRoom(); });
    // Raised only once the game is in the room, since the event is what makes it load the scene.
    host.client.Say(wire::Raise{OnlineHelperTools::EventsCodes::LoadTrafficModeScene});
    Await("the HUD", [&] { return Shows("OpenPauseScreen") && pilot->FindWidget("OpenPauseScreen")->usable; });
    pilot->Wait(0.5);
    return host;
  }

  // The game as a guest in a race that a stand-in rules, and starts at once.
  StandIn& JoinRaceOfAStandIn() {
    constexpr char kCode[] = "AB1234";
    LaunchToHome();
    Prefs::SetString("PLAYER_NICKNAME", "Tester");
    for (const std::string_view button : {"OpenScreen:screenGameModeSelection", "OpenMultiplayerModeScreen"})
      Tap(button);
    Tap("OpenMenuRaceMode");
    const wire::Hello hello{.appId = Config::Get("rooms.appId").As<std::string>(), .gameVersion = "QDX_1.0"};
    StandIn& host = guests.emplace_back(Network().provideLocalServer().rooms, hello, "", "Hostess");
    Frame().input.Subscribe(*pilot, [&host] { host.client.Listen(); });
    using Keys = MultiplayerLobbyManager;
    const Properties race{{Keys::RoomPropertyKey_MODE, Keys::RoomPropertyValue_RacingMode},
                          {Keys::RoomPropertyKey_MAP, 0},
                          {Keys::RoomPropertyKey_IS_STARTED, false}};
    // The host enters with "isR" already set, so it counts as on the grid from the first moment.
    host.client.Say(wire::Enter{
        wire::Enter::Way::Create, kCode, {.maxPlayers = 4, .properties = race}, {}, {}, "Hostess", {{"isR", true}}});
    Tap("joinRaceWithFriendsInputField");
    pilot->Type(kCode);
    Tap("OnJoinRaceWithFriendsButtonClicked");
    Await("a room", [] { return Rooms().InRoom(); });
    host.client.Say(wire::Raise{OnlineHelperTools::EventsCodes::LoadRacingModeScene});
    // The start is fixed right after the order to load, without waiting for the game to report
    // itself ready. That leaves the game off the grid, on which
    // APlayerWhoWasNotOnTheGridIsNotRanked depends.
    host.client.Say(wire::SetRoom{{{"sttm", Rooms().ServerTimestamp()}}});
    Await("the HUD", [&] { return Shows("OpenPauseScreen") && pilot->FindWidget("OpenPauseScreen")->usable; });
    return host;
  }

  // Drives into a traffic car that goes at 60 km/h, from 180 km/h 15 m behind it, and returns how far the car has come
  // 5 s later. `report` is called each frame with where the traffic car would be, had it not been hit.
  float RamTraffic(Vec3 start, const std::function<void(Vec3, Vec3)>& report) {
    const Vec3 trafficSpeed = kForward * 60.f / kKmhPerMetreSecond;
    Own().Transport(start, {});
    Own().rigid->SetVelocity(kForward * 180.f / kKmhPerMetreSecond);
    pilot->SetKey(Key::Up, true);
    for (int frame = 0; frame < 300; ++frame) {
      // Called before the frame runs, so the first call gives the place 15 m ahead with no time
      // passed, and a caller can still put the car there.
      report(start + kForward * 15.f + trafficSpeed * float(frame * Pilot::kFrame), trafficSpeed);
      pilot->Frames();
    }
    pilot->SetKey(Key::Up, false);
    return Own().Owner().Position().z - start.z;
  }

  static CarController& Own() { return *VehicleScene::Instance().activePlayerVehicle; }

  // The game must have received the car, since the view that is found is used at once.
  static Object& CarOf(const StandIn& guest) { return Rooms().FindView(guest.CarId())->Owner(); }

  // Has the copy write what its owner would send. Tests change one value or the count and so get
  // reports that are right in all else.
  static std::vector<RoomValue> StreamOf(const Object& car) {
    ViewStream stream;
    car.Get<KVS_NetworkSync>()->OnSerializeView(stream, {});
    return stream.Values();
  }

  // At an even pace, to arrive that many seconds later.
  void DriveTo(float z, double seconds) {
    const float from = Own().Owner().Position().z;
    // At least one frame, so that a time of 0 is a jump and not a division by zero.
    const int frames = std::max(RoundToInt(seconds / Pilot::kFrame), 1);
    for (int frame = 1; frame <= frames; ++frame) {
      // Outside the lanes at -5.4 to 5.4 where the tests put other cars. The car is placed anew
      // each frame, so its own engine has no say in when it arrives.
      Own().Transport({-7, 0, Lerp(from, z, float(frame) / float(frames))}, {});
      pilot->Frames();
    }
  }

  // The room holds the moment when the countdown begins, in milliseconds, and the race starts when
  // the countdown has run. Means something only once "sttm" is set.
  static Timestamp StartOfRace() {
    return Later(Rooms().CurrentRoom()->properties["sttm"].Or(0),
                 1000 * MultiplayerRacingModeGameManager::countDownTotalTime);
  }

  // Makes the first task of that kind one of today's, and returns its id.
  static int SetTask(int slot, DailyTask::Type type) {
    const auto& tasks = DailyTasksData::Instance().tasks;
    const int id = std::ranges::find(tasks, type, [](const DailyTask& task) { return task.condition.type; })->id;
    Prefs::SetInt(fmt::format("SELECTED_DAILY_TASKS{}", slot), id);
    return id;
  }

  // A list, because references to its members are handed out and kept by the frame's input, and
  // adding to a list moves none of them.
  std::list<StandIn> guests;
};

TEST_F(RoomGameTest, ACarAt200LooksSteadyThoughItsReportsAreLateAndOneInFiveIsLost) {
  constexpr float kSpeed = 200 / kKmhPerMetreSecond, kDelay = 0.3f;
  StandIn& guest = StartTrafficWith();
  // Without the controller the room's traffic is no longer steered about, and cannot disturb what
  // is measured.
  TrafficModeGameManager::Instance()->trafficController->SetEnabled(false);
  std::vector<RoomValue> values = StreamOf(CarOf(guest));
  values[0] = 0.5f;  // the throttle
  RandomStream chance(7);
  float lastZ = 0, worstStep = 0, worstPlace = 0;
  for (int frame = 1; frame <= 900; ++frame) {
    const float now = float(frame * Pilot::kFrame);
    // Ten reports a second, of which one in five is left out by a stream of chances with a fixed
    // seed, so each run loses the same ones.
    if (frame % 6 == 0 && now > kDelay && !chance.Chance(0.2f)) {
      // The stamp is of the moment the report describes. At frame 60 the car is said to be where
      // it was after 0.7 s, at 38.9 m, while it should by then look to be at 55.6 m. One frame is
      // added because the clock moves on only in the Frames call below.
      const Timestamp then = Later(Rooms().ServerTimestamp(), RoundToInt(1000 * (Pilot::kFrame - kDelay)));
      guest.Report(values, then, {{5.4f, 0, kSpeed * (now - kDelay)}}, kForward * kSpeed);
    }
    pilot->Frames();
    const float z = CarOf(guest).Position().z;
    const float step = z - std::exchange(lastZ, z);
    // The first two seconds are for settling. The last place is still kept up to date above, so
    // the first step that counts is a single frame long.
    if (now < 2) continue;
    // The speed shown in this frame against the true one: 0.03 allows 194 to 206 km/h.
    worstStep = std::max(worstStep, std::abs(step / float(Pilot::kFrame) / kSpeed - 1));
    worstPlace = std::max(worstPlace, std::abs(z - kSpeed * now));
  }
  EXPECT_LT(worstStep, 0.03f);
  // The reports alone lag by 0.3 s, or 16.7 m at this speed, so the copy passes only if it is
  // carried forward from them.
  EXPECT_LT(worstPlace, 4);
}

TEST_F(RoomGameTest, NonsenseFromAPeerIsDropped) {
  StandIn& guest = StartTrafficWith({{"1", "lots"}, {"2", -5}, {"3", 9999}, {"9", std::vector{-1, 7, 7}}, {"21", NAN}});
  const PlayerInformation& tag = *CarOf(guest).Get<NetworkPlayerVehicle>()->playerInformation;
  // Properties that make no sense must end up as dashes on the tag, not as figures.
  EXPECT_EQ(tag.playerVehicleSpecsText->text, "---HP | ---NM");

  const size_t length = StreamOf(CarOf(guest)).size();
  for (const RoomValue& junk : std::vector<RoomValue>{NAN, 1e7f, -1.f, 0.f, INT32_MAX, -9, 0, "text", Vec3(9e7f), {}}) {
    // Too few values, the right number, and too many. The right number matters most, as there only
    // the values themselves can give the nonsense away.
    for (const size_t count : {size_t(3), length, length + 9}) {
      guest.client.Say(wire::Stream{guest.CarId(), 0, wire::EncodeValues(std::vector(count, junk))});
      pilot->Frames(4);
    }
  }
  // Checked after all the junk, so any one report that was believed and moved the car for good
  // shows here.
  EXPECT_LT(glm::distance(CarOf(guest).Position(), Vec3(5.4f, 0, 0)), 1);

  const int ownId = Own().Owner().Get<NetworkView>()->ViewId();
  // None of these is a traffic car: the player's own, the guest's own, one that does not exist, a
  // text and nothing at all.
  for (const RoomValue& target : std::vector<RoomValue>{ownId, guest.CarId(), 987654, "1", {}}) {
    guest.Call("DisableTrafficvehicleRPC", target);
  }
  guest.Call("ChatMessage", 5);
  TrafficModeGameManager::Instance()->trafficController->SetEnabled(false);
  Object& traffic = RoomTrafficCars().front()->Owner();
  // Hidden by the game, which is the master here. The guest then asks to show it, and the check
  // below wants it still hidden.
  traffic.SetActive(false);
  guest.Call("EnableTrafficvehicleRPC", traffic.Get<NetworkView>()->ViewId());  // the master's to show
  pilot->Frames(2);
  EXPECT_TRUE(Own().Owner().ActiveSelf() && CarOf(guest).ActiveSelf() && !traffic.ActiveSelf());
  // The number sent as a chat message above must not be counted either, or this would be 3.
  EXPECT_EQ(TextOf("unreadMessagesCountText"), "2");  // that each has joined

  // With the two from before this makes 122 unread, well over what the badge spells out.
  for (int i = 0; i < 120; ++i) {  // at the pace that the server relays chat
    guest.Call("ChatMessage", "Hello");
    pilot->Frames(30);
  }
  EXPECT_EQ(TextOf("unreadMessagesCountText"), "99+");
}

TEST_F(RoomGameTest, TheLongestNameAndMessageFitTheChatTheListAndTheHud) {
  Host("OpenMenuTrafficMode", "OnCreateButtonClicked");
  StandIn& guest = Guest("Maximiliana Wolfgang", {{"29", "iPhone"}});
  Start("OnStartGameButtonClicked");
  // Ahead of the player and one lane over, so the long name is on the HUD while the screens are
  // checked.
  guest.SpawnCar("Cars/classic", {1.8f, 0, 9});
  guest.Call("ChatMessage", "Meet me by the fountain, and we will drift all the way down the hill to the gate");
  for (const char* button : {"OnDropdownButtonClicked", "ShowEmotesMenu", "Emote: 3", "ChatScreenOpened"}) {
    Tap(button);
    // Checked after each tap, so every screen is tried with the longest texts and not just the
    // last one opened.
    ExpectTidyEverywhere();
  }
}

TEST_F(RoomGameTest, AChatFloodKeepsTheLatestMessagesAndLeavesTheCellsInSightAlone) {
  using Allowance = HostedRoom::ChatAllowance;
  StandIn& guest = StartTrafficWith();
  Tap("ChatScreenOpened");
  int sent = 0;
  const auto say = [&](int count) {
    // The end is worked out before the loop, as the loop itself raises the number sent. The
    // numbers run on from call to call, so no two messages are alike and a text can stand for its
    // message.
    for (const int end = sent + count; sent < end;) guest.Call("ChatMessage", fmt::format("Flood {}", sent++));
    pilot->Frames(2);
  };
  // As fast as the server relays one sender: a burst, and then a few a second.
  const auto flood = [&](int count) {
    for (int burst = 0; burst < count; burst += Allowance::kBurst) {
      say(std::min(Allowance::kBurst, count - burst));
      // Waits until the sender may say a full burst again, and a little longer. Without it the
      // server would drop messages, and the counts below would be off.
      pilot->Wait(float(Allowance::kBurst) / Allowance::kPerSecond + 0.1f);
    }
  };
  const ChatMessagesList& chat = *Scenes::Find<ChatMessagesList>();
  const Object& cells = chat.scroller->scrollView->content->Owner();
  // Which cell shows which message at this moment. Comparing two of these tells whether a message
  // that stayed in sight has changed cells.
  const auto shown = [&] {
    std::map<std::string, const ListCell*> cellOf;
    for (const ListCell* cell : chat.scroller->VisibleCells())
      cellOf[dynamic_cast<const Message&>(*cell).othersMessage.messageText->text] = cell;
    return cellOf;
  };
  // The list is filled to its limit first, so in each later round a new message pushes out an old
  // one, which is when cells might be shuffled.
  flood(ChatMessagesList::kMostKept);
  const size_t made = cells.Children().size();
  for (int round = 0; round < 20; ++round) {
    const auto before = shown();
    flood(round % 2 == 0 ? 1 : Allowance::kBurst);
    for (const auto& [text, cell] : shown()) {
      const auto earlier = before.find(text);
      // A message that was not in sight before may take any cell. One that was must still be in
      // the same one.
      EXPECT_TRUE(earlier == before.end() || earlier->second == cell) << text << " has moved to another cell";
    }
  }
  EXPECT_EQ(chat.CellCount(), ChatMessagesList::kMostKept);
  // Cells are used again: hundreds of messages later there are no more of them than when the list
  // was first full.
  EXPECT_EQ(cells.Children().size(), made);
  EXPECT_TRUE(ShowsText(fmt::format("Flood {}", sent - 1)));

  // Three bursts at once, without the wait, of which only the first is relayed. If a burst were 10
  // and 100 had been sent before, messages 100 to 129 go out, 109 is the last to show and 129
  // never does.
  say(3 * Allowance::kBurst);
  pilot->Wait(0.5);
  EXPECT_TRUE(ShowsText(fmt::format("Flood {}", sent - 2 * Allowance::kBurst - 1)));
  EXPECT_FALSE(ShowsText(fmt::format("Flood {}", sent - 1))) << "one sender is relayed only so often";
}

// As built, a name "\u202Eevil" showed as "live", and one of wide letters pushed the list of players over the HUD.
TEST_F(RoomGameTest, ANameOrMessageLooksLikeWhatItSaysAndFitsWhereItIsShown) {
  const std::string wide = Repeated("\uFDFD", OnlineHelperTools::kLongestNickName);
  Host("OpenMenuTrafficMode", "OnCreateButtonClicked");
  // U+202E turns the direction of the text that follows and U+200B has no width. Both must be gone
  // from what is shown, leaving "evil".
  StandIn& turned = Guest("\u202Eevil\u200B");
  StandIn& broad = Guest(wide, {{"29", "iPhone"}});
  // The widest name in plain letters is of full length and must stay whole, so shortening by
  // length alone or too eagerly would fail.
  const std::string widestLatin(OnlineHelperTools::kLongestNickName, 'W');
  StandIn& honest = Guest(widestLatin);
  Start("OnStartGameButtonClicked");
  turned.SpawnCar("Cars/classic", {1.8f, 0, 9});
  broad.SpawnCar("Cars/classic", {-1.8f, 0, 14});
  honest.SpawnCar("Cars/classic", {5.4f, 0, 20});
  broad.Call("ChatMessage", Repeated("\uFDFD", ChatManager::kLongestMessage));
  // U+2067 and U+2069 set off a stretch of text that runs from right to left. Messages must lose
  // such marks just as names do.
  turned.Call("ChatMessage", "\u2067evil\u2069 says hi");
  // Each piece is ten characters long, so a tenth of the limit comes as near to it as whole pieces
  // can without going over.
  turned.Call("ChatMessage", Repeated("WWWWWWWWW ", ChatManager::kLongestMessage / 10));
  pilot->Frames(3);

  const auto tagOf = [](const StandIn& guest) -> const Label& {
    return *CarOf(guest).Get<NetworkPlayerVehicle>()->playerInformation->playerNickNameText;
  };
  EXPECT_EQ(tagOf(turned).text, "evil");
  // The name is cut short and ends in an ellipsis, with at least one of its own characters left.
  EXPECT_THAT(tagOf(broad).text, testing::MatchesRegex("(\uFDFD)+…"));
  EXPECT_EQ(tagOf(honest).text, widestLatin);
  const UiRect& sign = *CarOf(broad).Get<NetworkPlayerVehicle>()->playerInformation->Owner().Get<UiRect>();
  // The text must fit by its measured width, since the number of characters says little about
  // letters as wide as these.
  EXPECT_LE(tagOf(broad).PreferredSize().x, sign.Size().x);
  for (const char* button : {"OnDropdownButtonClicked", "ChatScreenOpened"}) {
    Tap(button);
    EXPECT_TRUE(ShowsText(tagOf(broad).text) && ShowsText("evil"));
    ExpectTidyEverywhere();
  }
  EXPECT_TRUE(ShowsText("evil says hi"));
}

TEST_F(RoomGameTest, ANameTagNeverSitsUnderTheSpeedometer) {
  StandIn& guest = StartTrafficWith();
  TrafficModeGameManager::Instance()->trafficController->SetEnabled(false);
  const PlayerInformation& tag = *CarOf(guest).Get<NetworkPlayerVehicle>()->playerInformation;
  const Object& sign = tag.Owner();
  // The plate is laid out in the sign's own space, so its rectangle is not yet a place on the
  // screen. onScreen takes its corners there.
  const Rect plate = tag.playerNickNameText->Owner().Parent()->Get<UiRect>()->ScreenRect();  // from the sign's foot
  const Rect dial = pilot->FindWidget("gearText")->object->Parent()->Get<UiRect>()->ScreenRect();
  const auto onScreen = [&](Vec2 corner) {
    // From the sign's foot, x goes along its right and y along its up, both scaled, which gives a
    // point in the world for the camera to project.
    const Vec3 world = sign.Position() + sign.LocalScale().x * (corner.x * sign.Right() + corner.y * sign.Up());
    return Vec2(Camera::Main()->WorldToScreen(world));
  };

  // The key is pressed after each round, so the first is with the camera the game starts in and
  // the other six follow from it.
  for (int camera = 1; camera <= 7; ++camera, pilot->Press(Key::C)) {
    // In the next lane, from a little behind the player's car to well ahead of it, as on the grid.
    for (const float ahead : {-3.f, 0.f, 1.5f, 3.f, 6.f, 12.f, 30.f}) {
      // One lane is 3.6 m wide, so this is the lane to the right. The guest stands still and is
      // reported afresh for each distance.
      guest.Report(StreamOf(CarOf(guest)), Rooms().ServerTimestamp(), {Own().Owner().Position() + Vec3(3.6f, 0, ahead)},
                   {});
      pilot->Frames(20);
      const bool shown = sign.Get<Canvas>()->Enabled();
      // Hiding the tag is a fair way to keep it off the dial, but not always: in the first camera,
      // from 6 m ahead on, it must show. Otherwise a tag that never appears would pass.
      EXPECT_TRUE(shown || camera != 1 || ahead < 6) << "a rival ahead keeps its name, " << ahead << " m";
      if (!shown) continue;
      const Vec2 a = onScreen(plate.min), b = onScreen(plate.max);
      // A projected corner may come out on either side of the other, so the smaller and the larger
      // are sorted out before the rectangles are compared.
      const Rect drawn{glm::min(a, b), glm::max(a, b)};
      EXPECT_TRUE(drawn.Intersection(dial).Empty()) << "camera " << camera << ", " << ahead << " m ahead";
    }
  }
}

TEST_F(RoomGameTest, APlayerHasOneCar) {
  StandIn& guest = StartTrafficWith();
  const auto carsOfGuest = [&] {
    std::vector<int> cars;
    for (const Object* root : Scenes::Active().Roots()) {
      const auto* view = root->Get<NetworkView>();
      const bool isGuests = view && view->OwningPlayer() && view->OwningPlayer()->actorNumber == guest.client.actor;
      // A car that is hidden, or doomed and only waiting to be removed, does not count as one the
      // guest has.
      if (isGuests && root->ActiveSelf() && !root->IsDoomed()) cars.push_back(view->ViewId());
    }
    return cars;
  };
  // A wall of cars across the lanes, as a lying guest would build it.
  wire::Spawn another{.ownership = Ownership::Player, .path = "Cars/pickup", .rotation = Quat()};
  // Asks for as many more cars as the numbering allows one player.
  for (int serial = 2; serial <= RoomLimits::kPlayerObjects; ++serial) {
    another.view = guest.client.View(serial);
    // The remainder picks one of four lanes: serial 4 gives -5.4, 5 gives -1.8, 6 gives 1.8 and 7
    // gives 5.4, all 30 m ahead.
    another.position = Vec3(float(serial % 4) * 3.6f - 5.4f, 0, 30);
    guest.client.Say(another);
  }
  pilot->Frames(3);
  EXPECT_EQ(carsOfGuest(), std::vector{guest.CarId()});

  // One car at a time, not one for good: when the first has been taken away, the next must be
  // accepted.
  guest.client.Say(wire::Despawn{guest.CarId()});
  guest.client.Say(wire::Spawn{guest.client.View(17), Ownership::Player, "Cars/pickup", Vec3(5.4f, 0, 0), Quat()});
  pilot->Frames(3);
  EXPECT_EQ(carsOfGuest(), std::vector{guest.client.View(17)}) << "a car made again";
}

// Its owner was killed at 150 km/h. A second later the copy is not in the way, nor seen, until it is reported again.
TEST_F(RoomGameTest, ACopyWhoseStreamHasStoppedIsNoObstacle) {
  constexpr float kSpeed = 150 / kKmhPerMetreSecond;
  StandIn& guest = StartTrafficWith();
  TrafficModeGameManager::Instance()->trafficController->SetEnabled(false);
  for (QZ_TrafficCar* car : RoomTrafficCars()) car->Owner().SetActive(false);
  Object& copy = CarOf(guest);
  std::vector<RoomValue> values = StreamOf(copy);
  values[0] = 1.f;  // the throttle, held to the last
  const auto report = [&](Vec3 position, Vec3 velocity) {
    guest.Report(values, Rooms().ServerTimestamp(), {position}, velocity);
  };
  Vec3 reported{5.4f, 0, 0};
  // Two seconds of steady driving, reported ten times a second, take the car about 83 m. Then the
  // reports simply stop, with the throttle still at full in the last one.
  for (int frame = 0; frame < 120; ++frame, reported.z += kSpeed * float(Pilot::kFrame)) {
    if (frame % 6 == 0) report(reported, kForward * kSpeed);
    pilot->Frames();
  }

  // From 12 m behind it at 100 km/h, for a second. Whether it got past.
  const auto drivesThrough = [&](bool isReported) {
    const Vec3 copyAt = copy.Position();
    // The player needs 17 m to end up 5 m past the copy, and 100 km/h gives almost 28 in a second,
    // so only a collision can keep it back.
    Own().Transport({copyAt.x, 0, copyAt.z - 12}, {});
    Own().rigid->SetVelocity(kForward * 100.f / kKmhPerMetreSecond);
    pilot->SetKey(Key::Up, true);
    for (int frame = 0; frame < 60; ++frame) {
      // Repeating the same place at rest keeps the copy fresh, so that it is still solid when the
      // player arrives.
      if (isReported && frame % 6 == 0) report(copyAt, {});
      pilot->Frames();
    }
    pilot->SetKey(Key::Up, false);
    return Own().Owner().Position().z > copyAt.z + 5;
  };
  pilot->Wait(1.5);
  const Vec3 stood = copy.Position();
  // It may have rolled on a little without reports, but must not jump back by more than 3 m.
  EXPECT_GT(stood.z, reported.z - 3) << "put back to where it was last reported";
  EXPECT_LT(copy.Get<CarController>()->speed, 1);
  // The fade may be missing, so it is looked for before its opacity is read.
  const CopyFade* fade = copy.Get<CopyFade>();
  EXPECT_TRUE(fade && fade->Opacity() == 0) << "gone from sight";
  // The place is compared over another second of silence, to show that the copy has stopped and is
  // not still creeping on.
  pilot->Wait(1);
  EXPECT_LT(glm::distance(copy.Position(), stood), 0.1f) << "still";
  EXPECT_TRUE(drivesThrough(false));

  values[0] = 0.f;
  // A single report, 60 m further on, must bring the copy back both to sight and to that place,
  // without sliding there from the old one.
  report({5.4f, 0, stood.z + 60}, {});
  pilot->Wait(0.6);
  EXPECT_TRUE(fade && fade->Opacity() == 1) << "in sight again";
  EXPECT_NEAR(copy.Position().z, stood.z + 60, 1);
  EXPECT_FALSE(drivesThrough(true)) << "back";
}

TEST_F(RoomGameTest, SharedTrafficPutsACarBackByTheOneInFrontAndEndsOnTime) {
  StandIn& guest = StartTrafficWith();
  TrafficModeGameManager& game = *TrafficModeGameManager::Instance();
  EXPECT_EQ(RoomTrafficCars().size(), 15u);
  // Own place, the other's place and where the reset should put the car. Far behind, it comes 15 m
  // behind the other: 50 - 15 = 35. Close behind, it is put 10 m beyond the other, at 60. Already
  // in front, it gains 10 m on its own place, from 70 to 80.
  for (const auto& [own, front, put] : {std::array{10.f, 50.f, 35.f}, {45.f, 50.f, 60.f}, {70.f, 50.f, 80.f}}) {
    Own().Transport({-5.4f, 0, own}, {});
    guest.Report(StreamOf(CarOf(guest)), Rooms().ServerTimestamp(), {{5.4f, 0, front}}, {});
    pilot->Wait(0.5);
    game.ResetPlayerVehiclePosition();
    EXPECT_NEAR(Own().Owner().Position().z, put, 0.3f);
  }
  // With no time allowed the game is over at once, and must go home and leave the room by itself.
  game.timeLimit = 0;
  AwaitScene(1, 4);
  EXPECT_FALSE(Rooms().InRoom());
}

// Of the room's traffic that is shown, how many cars are on the road up to 325 m ahead of that place.
int CarsAhead(float z) {
  return int(std::ranges::count_if(RoomTrafficCars(), [z](const QZ_TrafficCar* car) {
    const float gap = car->Owner().Position().z - z;
    return car->Owner().ActiveSelf() && gap > 0 && gap <= 325;
  }));
}

// The player drives at 150 km/h while the guest first waits on the grid, where the hidden cars wait too, and then is
// 600 m ahead at the same speed.
TEST_F(RoomGameTest, SharedTrafficIsAheadOfEveryoneWhoDrives) {
  constexpr float kSpeed = 150 / kKmhPerMetreSecond;
  StandIn& guest = StartTrafficWith();
  Object& copy = CarOf(guest);
  // Neither car can hit anything or fall, so the counts depend only on where the traffic is put,
  // and no crash can throw a car about.
  for (Body* body : {Own().rigid.Get(), copy.Get<Body>()}) body->detectsCollisions = body->usesGravity = false;
  const std::vector<RoomValue> values = StreamOf(copy);
  // Kept outside the lambda, so the second drive goes on where the first one ended, some 1667 m
  // down the road.
  float z = 0;
  const auto drive = [&](double seconds, std::optional<float> guestAhead) {
    int fewest = 99, fewestForGuest = 99;
    for (int frame = 0; frame < RoundToInt(seconds / Pilot::kFrame); ++frame) {
      z += kSpeed * float(Pilot::kFrame);
      Own().Transport({-1.8f, 0, z}, {});
      Own().rigid->SetVelocity(kForward * kSpeed);
      if (frame % 6 == 0) {
        // Without a value the guest waits at the start, however far the player has gone. With one
        // it keeps that distance ahead.
        const Vec3 place = guestAhead ? Vec3(1.8f, 0, z + *guestAhead) : Vec3(5.4f, 0, 0);
        guest.Report(values, Rooms().ServerTimestamp(), {place}, guestAhead ? kForward * kSpeed : Vec3());
      }
      pilot->Frames();
      // Leaves out the first 3 s of each drive, then counts twice a second. The fewest is kept, so
      // a single empty stretch fails the test.
      if (frame < 180 || frame % 30 != 0) continue;  // once the traffic has had time to come
      fewest = std::min(fewest, CarsAhead(z));
      if (guestAhead) fewestForGuest = std::min(fewestForGuest, CarsAhead(z + *guestAhead));
    }
    return std::pair(fewest, fewestForGuest);
  };
  // The guest's count is not taken while it waits, and stays at 99.
  const auto [whileTheGuestWaits, _] = drive(40, {});
  EXPECT_GE(whileTheGuestWaits, 5) << "from 0 to " << z << " m";
  // At 600 m apart the two stretches of 325 m do not overlap. No car can count for both, and the
  // room's traffic has to be shared out.
  const auto [behind, ahead] = drive(40, 600.f);
  EXPECT_GE(behind, 3);
  EXPECT_GE(ahead, 3);
}

// Only the master's word counts on the room's cars, even when it is buffered for those who come later.
TEST_F(RoomGameTest, AGuestCannotHideTheRoomsTraffic) {
  StandIn& host = JoinTrafficOfAStandIn();
  host.SpawnCar("Cars/supercar", {5.4f, 0, 40});
  const int traffic = host.client.View(2);
  host.client.Say(wire::Spawn{traffic, Ownership::Room, OnlineTraffic().front().path, Vec3(1.8f, 0, 60), Quat()});
  StandIn& vandal = Guest("Vandal");
  vandal.SpawnCar("Cars/pickup", {-5.4f, 0, 40});
  pilot->Frames(3);
  const Object& car = Rooms().FindView(traffic)->Owner();
  // The order matters, as each call meets what the one before has left. The guest tries to hide a
  // car that is shown, the master hides it, the guest tries to show it, and the master shows it
  // again. So each refused call would have changed something had it been obeyed.
  for (const auto& [caller, call, shown] :
       {std::tuple(&vandal, "DisableTrafficvehicleRPC", true), std::tuple(&host, "DisableTrafficvehicleRPC", false),
        std::tuple(&vandal, "EnableTrafficvehicleRPC", false), std::tuple(&host, "EnableTrafficvehicleRPC", true)}) {
    // Sent from the caller's own car but naming the traffic car, so only the sender tells the two
    // cases apart.
    caller->client.Say(wire::Call{caller->CarId(), CallTarget::OthersBuffered, call, traffic});
    pilot->Frames(2);
    EXPECT_EQ(car.ActiveSelf(), shown) << call << " from " << (caller == &host ? "the master" : "a guest");
  }
}

// The traffic that a guest rams is where the room's master last said, and no heavier for that.
// A guest learns late that the traffic car it rammed was shoved, and must not be held up by it for that.
TEST_F(RoomGameTest, ATrafficCarCostsAGuestNoMoreThanItsMaster) {
  constexpr Vec3 kStart{1.8f, 0, 40};
  constexpr int kLagFrames = 12;
  std::vector<std::pair<Vec3, Vec3>> course;  // of the rammed car, as the master saw it
  float asMaster = 0;
  {
    StandIn& guest = StartTrafficWith();
    guest.SpawnCar("Cars/supercar", {30, 0, 0});
    TrafficModeGameManager::Instance()->trafficController->SetEnabled(false);
    const std::vector<QZ_TrafficCar*> traffic = RoomTrafficCars();
    for (QZ_TrafficCar* car : traffic) car->Owner().SetActive(false);
    QZ_TrafficCar& rammed = *traffic.front();
    rammed.Owner().SetActive(true);
    asMaster = RamTraffic(kStart, [&](Vec3 position, Vec3 velocity) {
      // Places the car once, on the first call, at the speed given. After that it drives and is
      // shoved by itself, and the places passed in are ignored.
      if (course.empty()) {
        rammed.Owner().SetPose(position, {});
        rammed.OnReAligned();
        rammed.Owner().Get<Body>()->SetVelocity(velocity);
      }
      // What is kept is where the car really was, hit included, one entry for each of the 300
      // frames.
      course.emplace_back(rammed.Owner().Position(), rammed.Owner().Get<Body>()->Velocity());
    });
  }
  guests.clear();
  StandIn& host = JoinTrafficOfAStandIn();
  const int view = host.client.View(2);
  // Appears far behind the start, out of the way until the first report below brings it to its
  // place in front of the player.
  host.client.Say(wire::Spawn{view, Ownership::Room, OnlineTraffic().front().path, Vec3(0, 0, -500), Quat()});
  int frame = 0;
  const float asGuest = RamTraffic(kStart, [&](Vec3 position, Vec3 velocity) {
    // For the first 12 frames the car drives as if nothing had happened, and from then on as the
    // master saw it 12 frames, or 0.2 s, before: frame 30 tells course[18]. So the guest hears of
    // the shove that late.
    const auto [said, moving] = frame < kLagFrames ? std::pair(position, velocity) : course[frame - kLagFrames];
    // Counted on every frame but sent only on every sixth, the pace at which the other tests
    // report.
    if (frame++ % 6 == 0) {
      const std::vector<RoomValue> motion{said, Quat(), moving};
      host.client.Say(wire::Stream{view, Rooms().ServerTimestamp(), wire::EncodeValues(motion)});
    }
  });
  // The same drive must carry the guest at least 95 % as far as it did the master.
  EXPECT_GT(asGuest, 0.95f * asMaster) << "as master " << asMaster;
}

TEST_F(RoomGameTest, ARaceWaitsAWhileForTheGridAndRanksOnlyTimesThatCouldBeTrue) {
  HostRace();
  // "isR" is how a player says that it is on the grid. The one who never sets it is the one the
  // race has to wait for.
  StandIn& rival = Guest("Rival", {{"isR", true}});
  StandIn& cheat = Guest("<b>Cheat", {{"isR", true}});
  StandIn& slow = Guest("Slow");  // never on the grid
  Start("OnStartRaceButtonClicked");
  pilot->Wait(10);
  // Ten seconds in, the start is still not fixed, as one player is missing. It must come within
  // the next 14 without that player.
  EXPECT_FALSE(Rooms().CurrentRoom()->properties.Has("sttm"));
  Await(
      "the start without the slow one", [&] { return ShowsText("GO!"); }, 14);
  // The slow one is left off the grid but not put out of the room.
  EXPECT_EQ(Rooms().CurrentRoom()->PlayerCount(), 4);

  const MultiplayerRacingModeGameManager& race = *MultiplayerRacingModeGameManager::Instance();
  const Timestamp go = StartOfRace();
  // Writes a finish into the room as a player's own game would, under "ft" and its number, and
  // returns the time that the race makes of it, which is empty if it is refused.
  const auto claim = [&](StandIn& player, Timestamp finish) {
    player.client.Say(wire::SetRoom{{{fmt::format("ft{}", player.client.actor), finish}}});
    pilot->Frames(2);
    return race.FinishTimeOf(player.client.actor);
  };
  EXPECT_FALSE(claim(cheat, Later(go, -1))) << "before the start";
  // Puts the player at 1200 m about 10 s after the start, when nobody could have finished yet.
  DriveTo(1200, 10);
  EXPECT_FALSE(claim(cheat, Rooms().ServerTimestamp())) << "faster than any car";
  DriveTo(3000, 15);
  // About 25 s have passed by now, so a finish at 22 s is news that comes too late to be believed.
  EXPECT_FALSE(claim(cheat, Later(go, 22'000))) << "told three seconds after it";
  EXPECT_FALSE(claim(slow, Rooms().ServerTimestamp())) << "not on the grid at the start";
  const Timestamp rivalsFinish = Rooms().ServerTimestamp();
  // The same kind of claim as that of the slow one, made at the same stage, but from a player who
  // was on the grid. That it counts shows the others were refused for their own reasons.
  EXPECT_EQ(claim(rival, rivalsFinish), MillisecondsBetween(go, rivalsFinish));

  const int gold = Gold();
  // Chosen before the player finishes, so the end of this race counts towards both tasks.
  const int play = SetTask(0, DailyTask::Type::PlayOnlineRaces), win = SetTask(1, DailyTask::Type::WinOnlineRaces);
  // 3505 m lies beyond the finish, and the player gets there some 5 s after the rival.
  DriveTo(3505, 5);
  AwaitScreen("racingOnlineResultsScreen");
  const auto row = [&](const std::string& n) {
    return fmt::format("{} {}", TextOf("ResultPlace:" + n), TextOf("ResultName:" + n));
  };
  // Those whose claims were refused come after the ranked ones, with a dash for a place.
  EXPECT_EQ(row("1") + ", " + row("2") + ", " + row("3") + ", " + row("4"), "1 Rival, 2 Tester, - <b>Cheat, - Slow");
  // Milliseconds shown as seconds with three decimals: 25034 becomes 25.034.
  EXPECT_EQ(TextOf("ResultTime:1"), FormatFixed(MillisecondsBetween(go, rivalsFinish) / 1000.0, 3));
  EXPECT_TRUE(ShowsText("DEFEAT"));
  ExpectTidyEverywhere();

  Object& screen = Scenes::Find<RacingResultsScreen>()->Owner();
  // Showing the screen a second time must not pay the prize or count the race again.
  screen.SetActive(false);
  screen.SetActive(true);
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_EQ(DailyTasksProgressTracker::Instance()->GetTaskProgress(play), 1);
  // Second place counts as a race played, but not as one won.
  EXPECT_EQ(DailyTasksProgressTracker::Instance()->GetTaskProgress(win), 0);
  WatchAd("OnWatchButtonClicked");
  EXPECT_EQ(TextOf("cashCount"), "3,000");
  // The ad makes the prize three times what it was: 1000 has been paid, so 2000 more come. The
  // button must then be gone, or it could be earned again.
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_FALSE(Shows("OnWatchButtonClicked"));
  Tap("OnContinueButtonClicked");
  AwaitScene(1);
  // If the mark stayed, the player would seem to be on the grid of the next race before it had
  // loaded.
  EXPECT_FALSE(Rooms().LocalPlayer().properties.Has("isR"));
}

TEST_F(RoomGameTest, EqualTimesKeepTheOrderOfJoiningAndOutlastTheirPlayers) {
  HostRace();
  StandIn& early = Guest("Early", {{"isR", true}});
  StandIn& late = Guest("Late", {{"isR", true}});
  Start("OnStartRaceButtonClicked");
  // Everyone is ready here, so the start must come without the long wait for a missing player.
  Await(
      "the start", [&] { return ShowsText("GO!"); }, 8.2);
  DriveTo(3000, 25);
  // A moment 0.3 s from now. The player needs 0.5 s to reach the finish, so this time is just
  // ahead of the player's own.
  const Timestamp finish = Later(Rooms().ServerTimestamp(), 300);
  late.client.Say(wire::SetRoom{{{"ft3", finish}}});
  // The time is kept in the room and not with the player, so it must still be ranked after its
  // owner has gone.
  late.client.Say(wire::Leave{});
  DriveTo(3505, 0.5);
  AwaitScreen("racingOnlineResultsScreen");
  EXPECT_EQ(TextOf("ResultName:1"), "Late");

  // The same finish, told later by the one who joined earlier. The game is number 1 in the room,
  // Early 2 and Late 3, so Early must move above Late, though Late was listed first.
  early.client.Say(wire::SetRoom{{{"ft2", finish}}});
  pilot->Frames(2);
  EXPECT_EQ(TextOf("ResultName:1") + ", " + TextOf("ResultName:2"), "Early, Late");
}

// Its master started the race before the game was on the grid: it may drive, but is not ranked and wins nothing.
TEST_F(RoomGameTest, APlayerWhoWasNotOnTheGridIsNotRanked) {
  StandIn& host = JoinRaceOfAStandIn();
  Await(
      "the start", [&] { return ShowsText("GO!"); }, 8.2);
  const int gold = Gold();
  DriveTo(3000, 25);
  // The host made the room and so is number 1 in it, which gives "ft1".
  host.client.Say(wire::SetRoom{{{"ft1", Rooms().ServerTimestamp()}}});
  DriveTo(3505, 5);
  AwaitScreen("racingOnlineResultsScreen");
  EXPECT_EQ(TextOf("ResultPlace:1") + " " + TextOf("ResultName:1"), "1 Hostess");
  // The player has crossed the finish too, but gets a dash in place of a rank.
  EXPECT_EQ(TextOf("ResultPlace:2") + " " + TextOf("ResultName:2"), "- Tester");
  EXPECT_TRUE(ShowsText("DEFEAT"));
  EXPECT_FALSE(Shows("OnWatchButtonClicked"));
  // Neither the prize nor the offer of more for an ad may come to a player who is not ranked.
  EXPECT_EQ(Gold(), gold);
}

TEST_F(RoomGameTest, LeavingARaceCostsDiamonds) {
  HostRace();
  Guest("Rival");
  Start("OnStartRaceButtonClicked");
  auto& diamonds = CurrencyManager::DiamondCurrency();
  // Brings the balance to exactly 149, whatever it was, which is one short of the price.
  diamonds.Earn(149 - diamonds.GetBalance());
  Tap("OpenPauseScreen");
  Tap("LoadHomeScene");
  // Too poor to pay, the player stays in the race and is told that leaving has a cost.
  EXPECT_TRUE(Rooms().InRoom() && ShowsText("Leaving the race costs"));
  ExpectTidyEverywhere();
  // Now there are exactly 150. The second tap takes them all and goes home, so the balance ends at
  // 0.
  diamonds.Earn(1);
  Tap("LoadHomeScene");
  AwaitPastAds("home", [&] { return pilot->State().scene == 1; });
  EXPECT_EQ(diamonds.GetBalance(), 0);
}

}  // namespace
}  // namespace qv
