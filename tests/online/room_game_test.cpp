// One game in a room with stand-ins, who say what no sound game would.
#include <list>

#include "app/economy/currency.h"
#include "content/cars/traffic.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/store/config.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/web/network.h"
#include "gameplay/traffic/traffic_car.h"
#include "online/car/network_player_vehicle.h"
#include "online/car/network_sync.h"
#include "online/lobby/multiplayer_lobby_manager.h"
#include "online/online_helper_tools.h"
#include "online/race/racing_results_screen.h"
#include "online/traffic_mode/traffic_mode_game_manager.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/vehicle_scene.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"
#include "tests/support/game/offline_test.h"
#include "tests/support/online/stand_in.h"

namespace qv {
namespace {

class RoomGameTest : public OfflineTest {
 protected:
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

  StandIn& Guest(std::string nickName, Properties properties = {}) {
    const wire::Hello hello{.appId = Config::Get("rooms.appId").As<std::string>(), .gameVersion = "QDX_1.0"};
    StandIn& guest = guests.emplace_back(Network().provideLocalServer().rooms, hello, Rooms().CurrentRoom()->name,
                                         std::move(nickName), std::move(properties));
    Frame().input.Subscribe(*pilot, [&guest] { guest.client.Listen(); });
    return guest;
  }

  void Start(std::string_view button) {
    Tap(button);
    Await("the HUD", [&] { return Shows("OpenPauseScreen") && pilot->FindWidget("OpenPauseScreen")->usable; });
    pilot->Wait(0.5);
  }

  StandIn& StartTrafficWith(Properties properties = {}) {
    Host("OpenMenuTrafficMode", "OnCreateButtonClicked");
    StandIn& guest = Guest("Guest", std::move(properties));
    Start("OnStartGameButtonClicked");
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
    host.client.Enter(wire::Enter::Way::Create, kCode,
                      {.maxPlayers = 4,
                       .properties = {{MultiplayerLobbyManager::RoomPropertyKey_MODE,
                                       MultiplayerLobbyManager::RoomPropertyValue_TrafficMode},
                                      {MultiplayerLobbyManager::RoomPropertyKey_MAP, 0}}});
    Tap("roomNameInputField");
    pilot->Type(kCode);
    Tap("OnJoinButtonClicked");
    Await("a room", [] { return Rooms().InRoom(); });
    host.client.Say(wire::Raise{OnlineHelperTools::EventsCodes::LoadTrafficModeScene});
    Await("the HUD", [&] { return Shows("OpenPauseScreen") && pilot->FindWidget("OpenPauseScreen")->usable; });
    pilot->Wait(0.5);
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
      report(start + kForward * 15.f + trafficSpeed * float(frame * Pilot::kFrame), trafficSpeed);
      pilot->Frames();
    }
    pilot->SetKey(Key::Up, false);
    return Own().Owner().Position().z - start.z;
  }

  static CarController& Own() { return *VehicleScene::Instance().activePlayerVehicle; }

  static Object& CarOf(const StandIn& guest) { return Rooms().FindView(guest.CarId())->Owner(); }

  static std::vector<RoomValue> StreamOf(const Object& car) {
    ViewStream stream;
    car.Get<KVS_NetworkSync>()->OnSerializeView(stream, {});
    return stream.Values();
  }

  void DriveTo(float z) {
    for (float reached = 0; reached < z; pilot->Frames()) {
      reached = std::min(Own().Owner().Position().z + 90, z);
      Own().Transport({-7, 0, std::max(reached, Own().Owner().Position().z)}, {});
    }
  }

  // Makes the first task of that kind one of today's, and returns its id.
  static int SetTask(int slot, DailyTask::Type type) {
    const auto& tasks = DailyTasksData::Instance().tasks;
    const int id = std::ranges::find(tasks, type, [](const DailyTask& task) { return task.condition.type; })->id;
    Prefs::SetInt(fmt::format("SELECTED_DAILY_TASKS{}", slot), id);
    return id;
  }

  std::list<StandIn> guests;
};

TEST_F(RoomGameTest, ACarAt200LooksSteadyThoughItsReportsAreLateAndOneInFiveIsLost) {
  constexpr float kSpeed = 200 / kKmhPerMetreSecond, kDelay = 0.3f;
  StandIn& guest = StartTrafficWith();
  TrafficModeGameManager::Instance()->trafficController->SetEnabled(false);
  std::vector<RoomValue> values = StreamOf(CarOf(guest));
  values[0] = 0.5f;  // the throttle
  RandomStream chance(7);
  float lastZ = 0, worstStep = 0, worstPlace = 0;
  for (int frame = 1; frame <= 900; ++frame) {
    const float now = float(frame * Pilot::kFrame);
    if (frame % 6 == 0 && now > kDelay && !chance.Chance(0.2f)) {
      const Timestamp then = Later(Rooms().ServerTimestamp(), RoundToInt(1000 * (Pilot::kFrame - kDelay)));
      guest.Report(values, then, {{5.4f, 0, kSpeed * (now - kDelay)}}, kForward * kSpeed);
    }
    pilot->Frames();
    const float z = CarOf(guest).Position().z;
    const float step = z - std::exchange(lastZ, z);
    if (now < 2) continue;
    worstStep = std::max(worstStep, std::abs(step / float(Pilot::kFrame) / kSpeed - 1));
    worstPlace = std::max(worstPlace, std::abs(z - kSpeed * now));
  }
  EXPECT_LT(worstStep, 0.03f);
  EXPECT_LT(worstPlace, 4);
}

TEST_F(RoomGameTest, NonsenseFromAPeerIsDropped) {
  StandIn& guest = StartTrafficWith({{"1", "lots"}, {"2", -5}, {"3", 9999}, {"9", std::vector{-1, 7, 7}}, {"21", NAN}});
  const PlayerInformation& tag = *CarOf(guest).Get<NetworkPlayerVehicle>()->playerInformation;
  EXPECT_EQ(tag.playerVehicleSpecsText->text, "---HP | ---NM");

  const size_t length = StreamOf(CarOf(guest)).size();
  for (const RoomValue& junk : std::vector<RoomValue>{NAN, 1e7f, -1.f, 0.f, INT32_MAX, -9, 0, "text", Vec3(9e7f), {}}) {
    for (const size_t count : {size_t(3), length, length + 9}) {
      guest.client.Say(wire::Stream{guest.CarId(), 0, wire::EncodeValues(std::vector(count, junk))});
      pilot->Frames(4);
    }
  }
  EXPECT_LT(glm::distance(CarOf(guest).Position(), Vec3(5.4f, 0, 0)), 1);

  const int ownId = Own().Owner().Get<NetworkView>()->ViewId();
  for (const RoomValue& target : std::vector<RoomValue>{ownId, guest.CarId(), 987654, "1", {}}) {
    guest.Call("DisableTrafficvehicleRPC", target);
  }
  guest.Call("ChatMessage", 5);
  const Object& traffic = RoomTrafficCars().front()->Owner();
  guest.Call("EnableTrafficvehicleRPC", traffic.Get<NetworkView>()->ViewId());
  pilot->Frames(2);
  EXPECT_TRUE(Own().Owner().ActiveSelf() && CarOf(guest).ActiveSelf() && traffic.ActiveSelf());
  EXPECT_EQ(TextOf("unreadMessagesCountText"), "2");  // that each has joined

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
  guest.SpawnCar("Cars/classic", {1.8f, 0, 9});
  guest.Call("ChatMessage", "Meet me by the fountain, and we will drift all the way down the hill to the gate");
  for (const char* button : {"OnDropdownButtonClicked", "ShowEmotesMenu", "Emote: 3", "ChatScreenOpened"}) {
    Tap(button);
    ExpectTidyEverywhere();
  }
}

TEST_F(RoomGameTest, ANameTagNeverSitsUnderTheSpeedometer) {
  StandIn& guest = StartTrafficWith();
  TrafficModeGameManager::Instance()->trafficController->SetEnabled(false);
  const PlayerInformation& tag = *CarOf(guest).Get<NetworkPlayerVehicle>()->playerInformation;
  const Object& sign = tag.Owner();
  const Rect plate = tag.playerNickNameText->Owner().Parent()->Get<UiRect>()->ScreenRect();  // from the sign's foot
  const Rect dial = pilot->FindWidget("gearText")->object->Parent()->Get<UiRect>()->ScreenRect();
  const auto onScreen = [&](Vec2 corner) {
    const Vec3 world = sign.Position() + sign.LocalScale().x * (corner.x * sign.Right() + corner.y * sign.Up());
    return Vec2(Camera::Main()->WorldToScreen(world));
  };

  for (int camera = 1; camera <= 7; ++camera, pilot->Press(Key::C)) {
    // In the next lane, from a little behind the player's car to well ahead of it, as on the grid.
    for (const float ahead : {-3.f, 0.f, 1.5f, 3.f, 6.f, 12.f, 30.f}) {
      guest.Report(StreamOf(CarOf(guest)), Rooms().ServerTimestamp(), {Own().Owner().Position() + Vec3(3.6f, 0, ahead)},
                   {});
      pilot->Frames(20);
      const bool shown = sign.Get<Canvas>()->Enabled();
      EXPECT_TRUE(shown || camera != 1 || ahead < 6) << "a rival ahead keeps its name, " << ahead << " m";
      if (!shown) continue;
      const Vec2 a = onScreen(plate.min), b = onScreen(plate.max);
      const Rect drawn{glm::min(a, b), glm::max(a, b)};
      EXPECT_TRUE(drawn.Intersection(dial).Empty()) << "camera " << camera << ", " << ahead << " m ahead";
    }
  }
}

TEST_F(RoomGameTest, SharedTrafficPutsACarBackByTheOneInFrontAndEndsOnTime) {
  StandIn& guest = StartTrafficWith();
  TrafficModeGameManager& game = *TrafficModeGameManager::Instance();
  EXPECT_EQ(RoomTrafficCars().size(), 15u);
  for (const auto& [own, front, put] : {std::array{10.f, 50.f, 35.f}, {45.f, 50.f, 60.f}, {70.f, 50.f, 80.f}}) {
    Own().Transport({-5.4f, 0, own}, {});
    guest.Report(StreamOf(CarOf(guest)), Rooms().ServerTimestamp(), {{5.4f, 0, front}}, {});
    pilot->Wait(0.5);
    game.ResetPlayerVehiclePosition();
    EXPECT_NEAR(Own().Owner().Position().z, put, 0.3f);
  }
  game.timeLimit = 0;
  AwaitScene(1, 4);
  EXPECT_FALSE(Rooms().InRoom());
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
      if (course.empty()) {
        rammed.Owner().SetPose(position, {});
        rammed.OnReAligned();
        rammed.Owner().Get<Body>()->SetVelocity(velocity);
      }
      course.emplace_back(rammed.Owner().Position(), rammed.Owner().Get<Body>()->Velocity());
    });
  }
  guests.clear();
  StandIn& host = JoinTrafficOfAStandIn();
  const int view = host.client.View(2);
  host.client.Say(wire::Spawn{view, Ownership::Room, OnlineTraffic().front().path, Vec3(0, 0, -500), Quat()});
  int frame = 0;
  const float asGuest = RamTraffic(kStart, [&](Vec3 position, Vec3 velocity) {
    const auto [said, moving] = frame < kLagFrames ? std::pair(position, velocity) : course[frame - kLagFrames];
    if (frame++ % 6 == 0) {
      const std::vector<RoomValue> motion{said, Quat(), moving};
      host.client.Say(wire::Stream{view, Rooms().ServerTimestamp(), wire::EncodeValues(motion)});
    }
  });
  EXPECT_GT(asGuest, 0.95f * asMaster) << "as master " << asMaster;
}

TEST_F(RoomGameTest, ARaceWaitsForEveryoneRanksCredibleTimesAndPaysOnce) {
  HostRace();
  StandIn& rival = Guest("Rival", {{"isR", true}});
  StandIn& cheat = Guest("<b>Cheat", {{"isR", true}});
  StandIn& slow = Guest("Slow");
  Start("OnStartRaceButtonClicked");
  pilot->Wait(10);
  EXPECT_FALSE(Rooms().CurrentRoom()->properties.Has("sttm"));
  slow.client.Say(wire::Leave{});
  Await(
      "the start", [&] { return ShowsText("GO!"); }, 8.2);

  const Timestamp go = Later(Rooms().CurrentRoom()->properties["sttm"].Or(0), 8000);
  cheat.client.Say(wire::SetRoom{{{"ft3", Later(go, -1)}}});
  const int gold = Gold();
  const int play = SetTask(0, DailyTask::Type::PlayOnlineRaces), win = SetTask(1, DailyTask::Type::WinOnlineRaces);
  DriveTo(3505);
  pilot->Wait(0.6);
  rival.client.Say(wire::SetRoom{{{"ft2", Later(go, 501)}}});
  AwaitScreen("racingOnlineResultsScreen");
  const auto row = [&](const std::string& n) {
    return fmt::format("{} {}", TextOf("ResultPlace:" + n), TextOf("ResultName:" + n));
  };
  EXPECT_EQ(row("1") + ", " + row("2") + ", " + row("3") + ", " + row("4"), "1 Rival, 2 Tester, - <b>Cheat, - Slow");
  EXPECT_EQ(TextOf("ResultTime:1"), "0.501");
  EXPECT_TRUE(ShowsText("DEFEAT"));
  ExpectTidyEverywhere();

  Object& screen = Scenes::Find<RacingResultsScreen>()->Owner();
  screen.SetActive(false);
  screen.SetActive(true);
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_EQ(DailyTasksProgressTracker::Instance()->GetTaskProgress(play), 1);
  EXPECT_EQ(DailyTasksProgressTracker::Instance()->GetTaskProgress(win), 0);
  WatchAd("OnWatchButtonClicked");
  EXPECT_EQ(TextOf("cashCount"), "3,000");
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_FALSE(Shows("OnWatchButtonClicked"));
  Tap("OnContinueButtonClicked");
  AwaitScene(1);
  EXPECT_FALSE(Rooms().LocalPlayer().properties.Has("isR"));
}

TEST_F(RoomGameTest, EqualTimesKeepTheOrderOfJoiningAndOutlastTheirPlayers) {
  HostRace();
  StandIn& early = Guest("Early", {{"isR", true}});
  StandIn& late = Guest("Late", {{"isR", true}});
  Start("OnStartRaceButtonClicked");
  Await(
      "the start", [&] { return ShowsText("GO!"); }, 8.2);
  const Timestamp finish = Later(Rooms().CurrentRoom()->properties["sttm"].Or(0), 8100);
  late.client.Say(wire::SetRoom{{{"ft3", finish}}});
  late.client.Say(wire::Leave{});
  DriveTo(3505);
  AwaitScreen("racingOnlineResultsScreen");
  EXPECT_EQ(TextOf("ResultName:1"), "Late");

  early.client.Say(wire::SetRoom{{{"ft2", finish}}});
  pilot->Frames(2);
  EXPECT_EQ(TextOf("ResultName:1") + ", " + TextOf("ResultName:2"), "Early, Late");
}

TEST_F(RoomGameTest, LeavingARaceCostsDiamonds) {
  HostRace();
  Guest("Rival");
  Start("OnStartRaceButtonClicked");
  auto& diamonds = CurrencyManager::DiamondCurrency();
  diamonds.Earn(149 - diamonds.GetBalance());
  Tap("OpenPauseScreen");
  Tap("LoadHomeScene");
  EXPECT_TRUE(Rooms().InRoom() && ShowsText("Leaving the race costs"));
  ExpectTidyEverywhere();
  diamonds.Earn(1);
  Tap("LoadHomeScene");
  AwaitPastAds("home", [&] { return pilot->State().scene == 1; });
  EXPECT_EQ(diamonds.GetBalance(), 0);
}

}  // namespace
}  // namespace qv
