/*
 * Plays the game through a Pilot and collects its pictures into PNG contact sheets. The helpers
 * load a scene or tap a control, wait until the game has reached the state they need, let it
 * settle and then take the shot. ScreenSheet records the names of the screens it has pictured, so
 * that a scripted walk can be followed by a sweep over the rest. Car, mode and traffic reach the
 * next scene through Prefs, so they are set before it loads. A wait in vain throws, and the sheet
 * in progress is then not written.
 */
#include <fmt/core.h>

#include <set>

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "app/ui/ui_manager.h"
#include "contact_sheet.h"
#include "content/maps/highway_map.h"
#include "content/maps/open_world_map.h"
#include "engine/scene/frame.h"
#include "engine/store/config.h"
#include "engine/store/prefs.h"
#include "engine/web/network.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/game_scene_manager.h"
#include "online/free_drive/vehicle_respawn_manager.h"
#include "online/lobby/multiplayer_lobby_manager.h"
#include "online/lobby/player_nick_name_manager.h"
#include "packages/device/local_ads.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "progression/levels/player_level_up_screen.h"
#include "sheets.h"
#include "tests/support/online/stand_in.h"
#include "tools/pilot/highway_driver.h"

namespace qv {
namespace {

namespace PREFERENCES = COMMON_VARIABLES::PREFERENCES;
using Mode = QZ_GamePlayHandler::Mode;
using View = CameraModifier::CameraMode;

// Two kinds of traffic, four places and two views make 16 pictures, which fill four rows of the
// sheet.
constexpr int kPlacesOnAHighway = 4;  // in each kind of traffic
// Two views of each place give 16 pictures here as well. It must stay above 1, since the spacing
// of the places divides by one less than this.
constexpr size_t kPlacesInAWorld = 8;
constexpr double kSettleSeconds = 1.5;

// Throwing here keeps the callers from going on in a state they did not expect. `done` may act as
// well as look: one caller closes an ad in it, another moves the car.
void Await(Pilot& pilot, std::string_view what, const std::function<bool()>& done) {
  if (!pilot.WaitUntil(done, 120)) throw PilotError(fmt::format("waited in vain for {}", what));
}

void Enter(Pilot& pilot, int buildIndex) {
  pilot.Load(buildIndex);
  // The active scene can have the right index while a SceneLoader still exists, so both are
  // checked.
  Await(pilot, "a scene", [&] { return Scenes::Active().BuildIndex() == buildIndex && !SceneLoader::Instance(); });
  pilot.Wait(kSettleSeconds);
}

void StartRun(Pilot& pilot, const HighwayMap& map, Mode mode, bool twoWay) {
  Prefs::SetInt(PREFERENCES::GAME_MODE_INDEX, int(mode));
  // Two-way traffic is stored as 0 and one-way as 1.
  Prefs::SetInt(PREFERENCES::TRAFFIC_MODE_INDEX, !twoWay);
  Enter(pilot, map.buildIndex);
  Await(pilot, "the start", [] { return QZ_GamePlayHandler::Instance()->gameStarted; });
}

// Each drive is in another car, so that every cabin is seen.
void TakeCar(size_t turn) {
  // The turn wraps around: with 5 vehicles, turn 7 takes the one at index 2. The list must not be
  // empty.
  const auto& vehicles = PlayerVehiclesManager::Instance()->vehicles;
  const int id = vehicles[turn % vehicles.size()].id;
  Prefs::SetBool(fmt::format("{}{}", PREFERENCES::UNLOCKED_CAR, id), true);
  Prefs::SetInt(PREFERENCES::USER_SELECTED_CAR_ID, id);
}

// `pass` lets the time go by in which the camera comes to rest.
void AddChaseAndInterior(ContactSheet& sheet, const std::function<void(double seconds)>& pass) {
  // The caller chooses how time passes because a car in traffic must be steered meanwhile, while
  // one that stands can just wait. The view is left on Interior, and the next call sets it back to
  // TPS.
  for (const View view : {View::TPS, View::Interior}) {
    CameraModifier::Instance()->SetCameraMode(view);
    pass(kSettleSeconds);
    sheet.AddShot();
  }
}

// The screens of one scene, each once.
class ScreenSheet {
 public:
  explicit ScreenSheet(Pilot& pilot) : pilot(pilot) {}

  // Lets the game come to that screen by itself.
  void AddWhenShown(const UIScreen& screen, double settleSeconds = kSettleSeconds) {
    const std::string& name = screen.Owner().name;
    Await(pilot, name, [&] {
      // An ad card may come up while the screen is awaited. It is closed from within the wait, and
      // only once its button can be found.
      if (Scenes::Find<HouseAdCard>(Search::Active) && pilot.FindWidget("Close")) pilot.Tap("Close");
      return UIManager::Instance()->currentActiveScreen == &screen;
    });
    pilot.Wait(settleSeconds);
    fmt::print("  {}\n", name);
    sheet.AddShot();
    // Only AddTheRest looks at this. A screen asked for twice by name is pictured twice, as the
    // gamePlayScreen is by the endless run and the first level.
    seen.insert(name);
  }

  // Taps each in turn. A picture follows each name that ends in "!".
  void Follow(std::initializer_list<std::string_view> steps) {
    for (std::string_view step : steps) {
      const bool shown = step.ends_with('!');
      // The bool counts as 0 or 1 characters: "OpenMenu!" becomes "OpenMenu", and "CloseMenu"
      // stays whole.
      step.remove_suffix(shown);
      // A widget must be usable as well as present before it is tapped. One that is not there yet
      // is judged as a default WidgetInfo.
      Await(pilot, step, [&] { return pilot.FindWidget(step).value_or(WidgetInfo{}).usable; });
      pilot.Tap(step);
      pilot.Wait(kSettleSeconds);
      // The settling is already done, hence 0. The screen is looked up only now, because the tap
      // may have changed it.
      if (shown) AddWhenShown(*UIManager::Instance()->currentActiveScreen, 0);
    }
  }

  // Counts a screen as seen without a picture, so it has to come before AddTheRest.
  void Skip(std::string screenName) { seen.insert(std::move(screenName)); }

  void AddTheRest() {
    UIManager& screens = *UIManager::Instance();
    for (UIScreen* screen : screens.GetAllScreens()) {
      // Screens are told apart by the name of their owner, so two that share a name count as one.
      if (seen.contains(screen->Owner().name)) continue;
      screens.OpenScreen(screen);
      AddWhenShown(*screen);
      if (screen == screens.mainScreen) continue;
      pilot.Press(Key::Escape);  // a screen's way back may tidy up after it
      pilot.Wait(kSettleSeconds);
      // Wherever Escape led, the next screen is opened from the main one.
      screens.OpenScreen(screens.mainScreen);
      pilot.Wait(kSettleSeconds);
    }
  }

  void Write(const std::filesystem::path& png) const { sheet.Write(png); }

 private:
  Pilot& pilot;
  ContactSheet sheet;
  std::set<std::string> seen;
};

constexpr std::string_view kBack = "OnBackButtonPressed";

// Starts at the main menu. The points are granted in code, and the level-up screen is then awaited
// like one that the game opens by itself.
void AddRewards(ScreenSheet& sheet) {
  sheet.Follow({"OpenScreen:dailyRewardsScreen!", "OnClaimRewardClicked!", "OnContinueButtonClicked", kBack,
                "OpenMenu!", "CloseMenu", "OpenMoreOptions!", "ToggleVisibility"});
  PlayerExperienceLevelManager::AddExperiencePoints(9000);
  sheet.AddWhenShown(*Scenes::Find<PlayerLevelUpScreen>()->levelUpUIScreen);
  sheet.Follow({kBack});
}

void AddGarageLists(ScreenSheet& sheet) {
  sheet.Follow({"OpenScreen:carSelectionScreen!", "OnButtonClicked:1!", "PurchaseCar!", "PurchaseCanceled", kBack,
                "OpenScreen:carUpdgradingScreen!", "UpgradingPart:Engine!", kBack, kBack,
                "OpenScreen:carCustomizationScreen!"});
  // The customization screen stays open throughout, so each category ends with a step back to it.
  for (const char* category : {"Paint", "Rims", "Tyres", "Spoiler", "Neon", "Suspension", "Flag"}) {
    // The formatted string is a temporary that lives until the call ends, which is long enough for
    // the view that Follow gets.
    sheet.Follow({fmt::format("CustomizationType:{}!", category), kBack});
  }
  // The plate stands apart from the loop because it has a further screen, which is cancelled. The
  // second step back leaves the customization screen.
  sheet.Follow({"CustomizationType:Plate!", "ChangeLicensePlateText!", "OnCancelButtonClicked", kBack, kBack});
}

void AddLobbies(ScreenSheet& sheet) {
  Prefs::SetString(PlayerNickNameManager::nickNamePrefKey, "Driver");
  sheet.Follow({"OpenScreen:screenGameModeSelection!", "OpenMultiplayerModeScreen!", "OpenDialog:false!", "CloseDialog",
                "OpenMenuOpenWorldMode!", kBack, "OpenMenuTrafficMode!", "OnCreateButtonClicked!", kBack,
                "OpenMenuRaceMode!", "OnCreateRaceWithFriendsButtonClicked!", "OnCancelRaceButtonClicked", kBack, kBack,
                kBack});
}

void AddEndlessRun(Pilot& pilot, ScreenSheet& sheet) {
  StartRun(pilot, HighwayMap::All().front(), Mode::Endless, true);
  GameSceneManager& game = *GameSceneManager::Instance();
  // The condition is never true, so the time limit alone ends the drive after 15 seconds.
  HighwayDriver(pilot, {}).DriveUntil([] { return false; }, 15);
  sheet.AddWhenShown(*game.gamePlayScreen, 0);
  pilot.SetKey(Key::Up, true);  // and no steering, until it crashes
  sheet.AddWhenShown(*game.gameFinishedMessageScreen, 0.8);
  // Released here so that the key is not still held in the next run.
  pilot.SetKey(Key::Up, false);
  sheet.AddWhenShown(*game.resumeGameScreen);
  // Called only after the offer to resume has been pictured, since it moves the game on to the
  // results.
  game.SkipGameResumer();
  sheet.AddWhenShown(*game.gameResultsScreen, 4);
}

void AddFirstLevel(Pilot& pilot, ScreenSheet& sheet) {
  // Set before StartRun, so that the scene already loads as a level, and cleared at the end so
  // that later runs are ordinary ones.
  GamePlayLevelManager::enableLevelMode() = true;
  StartRun(pilot, HighwayMap::All().front(), Mode::Endless, false);
  GameSceneManager& game = *GameSceneManager::Instance();
  HighwayDriver driver(pilot, {.twoWay = false});
  driver.DriveUntil([] { return false; }, 5);
  sheet.AddWhenShown(*game.gamePlayScreen, 0);
  // Ends when the level is decided or after 120 seconds. The next line waits further if the status
  // has not come by then.
  driver.DriveUntil([&] { return UIManager::Instance()->currentActiveScreen == game.levelStatusScree; }, 120);
  sheet.AddWhenShown(*game.levelStatusScree, 0.8);
  // Results are pictured only after a success. Otherwise the screen still counts as seen, because
  // AddEndlessRun has added it to the same sheet.
  if (game.levelSuccessGO->ActiveSelf()) sheet.AddWhenShown(*game.gameResultsScreen, 4);
  GamePlayLevelManager::enableLevelMode() = false;
}

// Reloading the garage gives both online walks the same start, whatever came before. The steps
// have no "!" because AddLobbies has already pictured these screens.
void GoOnline(Pilot& pilot, ScreenSheet& sheet) {
  Enter(pilot, SceneLoader::GarageSceneBuildIndex);
  UIManager::Instance()->OpenScreen(UIManager::Instance()->mainScreen);
  sheet.Follow({"OpenScreen:screenGameModeSelection", "OpenMultiplayerModeScreen"});
}

void AddFreeDrive(Pilot& pilot, ScreenSheet& sheet) {
  GoOnline(pilot, sheet);
  sheet.Follow({"OpenMenuOpenWorldMode", "OnQuckGameButtonClicked", "OnDropdownButtonClicked!", "OpenPauseScreen",
                "LoadHomeScene"});
}

// Against a rival who never leaves the grid.
void AddOnlineRace(Pilot& pilot, ScreenSheet& sheet) {
  GoOnline(pilot, sheet);
  sheet.Follow({"OpenMenuRaceMode", "OnCreateRaceWithFriendsButtonClicked"});
  const wire::Hello hello{.appId = Config::Get("rooms.appId").As<std::string>(),
                          .gameVersion = MultiplayerLobbyManager::multiplayerVersion};
  // The rival joins by the name of the current room, so the room must have been created by the
  // steps above.
  StandIn rival(Network().provideLocalServer().rooms, hello, Rooms().CurrentRoom()->name, "Rival", {{"isR", true}});
  const Trackable listening;
  // The rival shares this process and hears from the server only when the frame calls Listen.
  // `listening` is declared after `rival` and so is destroyed before it, as the callback refers to
  // `rival`.
  Frame().input.Subscribe(listening, [&] { rival.client.Listen(); });
  sheet.Follow({"OnStartRaceButtonClicked!"});

  Await(pilot, "the grid", [] { return GameSceneManager::Instance() && !SceneLoader::Instance(); });
  GameSceneManager& game = *GameSceneManager::Instance();
  CarController& car = *VehicleScene::Instance().activePlayerVehicle;
  // One lane to the side and 6 ahead, as z is the direction of travel.
  rival.SpawnCar("Cars/supercar", car.Owner().Position() + Vec3(HighwayMap::kLaneWidth, 0, 6));
  sheet.AddWhenShown(*game.gamePlayScreen, 4);
  pilot.Wait(4);
  // Sent before the chat is opened, so that its picture has a message in it.
  rival.Call("ChatMessage", "Good luck!");
  sheet.Follow({"ChatScreenOpened!", "ChatScreenClosed", "ShowEmotesMenu!", "Emote: 5!"});

  Await(pilot, "the finish", [&] {
    if (UIManager::Instance()->currentActiveScreen == game.racingOnlineResultsScreen) return true;
    // The wait itself does the driving: each check moves the car 2 further, from z 100 to 102 to
    // 104, until the results are on screen.
    if (car.canControl) car.Transport({-7, 0, car.Owner().Position().z + 2}, {});  // along the hard shoulder
    return false;
  });
  sheet.AddWhenShown(*game.racingOnlineResultsScreen, 3);
}

}  // namespace

void PassFirstStart(Pilot& pilot, const std::filesystem::path& folder) {
  ContactSheet sheet;
  const auto answer = [&](std::string_view control) {
    // Here it is enough that the control exists, while Follow also asks that it be usable.
    Await(pilot, control, [&] { return pilot.FindWidget(control).has_value(); });
    pilot.Wait(kSettleSeconds);
    sheet.AddShot();
    pilot.Tap(control);
  };
  answer("inputField");
  // Typed after the tap on the field and before the next picture, which therefore shows the
  // answer.
  pilot.Type("30");
  answer("SubmitButtonClicked");
  answer("Accept");
  Await(pilot, "the main menu", [&] { return pilot.State().screen == "screenMainMenu" && !SceneLoader::Instance(); });
  sheet.Write(folder / "screens_start.png");
}

void WriteScreenSheets(Pilot& pilot, const std::filesystem::path& folder) {
  ScreenSheet home(pilot);
  home.AddWhenShown(*UIManager::Instance()->mainScreen);
  AddRewards(home);
  AddGarageLists(home);
  AddLobbies(home);
  home.AddTheRest();
  home.Write(folder / "screens_home.png");

  ScreenSheet hud(pilot);
  AddEndlessRun(pilot, hud);
  AddFirstLevel(pilot, hud);
  // The sweep opens the remaining screens over a free run, which no crash can end underneath it.
  StartRun(pilot, HighwayMap::All().front(), Mode::FreeMode, false);
  hud.Skip(GameSceneManager::Instance()->racingOnlineResultsScreen->Owner().name);  // blank without a race
  hud.AddTheRest();
  hud.Write(folder / "screens_hud.png");

  ScreenSheet room(pilot);
  AddFreeDrive(pilot, room);
  AddOnlineRace(pilot, room);
  room.Write(folder / "screens_room.png");
  // Leaves the race scene, so that the next writer starts from the garage.
  Enter(pilot, SceneLoader::GarageSceneBuildIndex);
}

void WriteHighwaySheets(Pilot& pilot, const std::filesystem::path& folder) {
  size_t drives = 0;
  for (const HighwayMap& map : HighwayMap::All()) {
    ContactSheet sheet;
    for (const bool twoWay : {true, false}) {
      TakeCar(drives++);
      StartRun(pilot, map, Mode::FreeMode, twoWay);  // which no crash ends
      HighwayDriver driver(pilot, {.cruisingSpeed = 130, .twoWay = twoWay});
      const auto drive = [&](double seconds) { driver.DriveUntil([] { return false; }, seconds); };
      for (int place = 0; place < kPlacesOnAHighway; ++place) {
        // Each view adds another 1.5 seconds of driving, so places lie 5 seconds apart in two-way
        // traffic and 6 in one-way.
        drive(twoWay ? 2 : 3);
        AddChaseAndInterior(sheet, drive);
      }
    }
    sheet.Write(folder / fmt::format("map_{}.png", map.sceneName));
  }
}

void WriteOpenWorldSheets(Pilot& pilot, const std::filesystem::path& folder) {
  // Goes on where the highways stop: 3 of them use turns 0 to 5, so the first world gets turn 6.
  // This holds even if the highway sheets were not asked for, so a world keeps its car.
  size_t drives = 2 * HighwayMap::All().size();
  for (const OpenWorldMap& map : OpenWorldMap::All()) {
    ContactSheet sheet;
    TakeCar(drives++);
    Enter(pilot, map.buildIndex);
    VehicleRespawnManager& respawn = *VehicleRespawnManager::Instance();
    // A copy, because the loop overwrites the manager's own list.
    const auto points = respawn.respawnPoints;
    for (size_t place = 0; place < kPlacesInAWorld; ++place) {
      if (place > 0) {  // the first is where the car starts
        // With a single point in the list, the respawn has no other choice. The places spread
        // evenly up to the last point: of 15 points, place 1 takes index 2 and place 7 takes index
        // 14.
        respawn.respawnPoints = {points[place * (points.size() - 1) / (kPlacesInAWorld - 1)]};
        respawn.RespawnVehicle();
      }
      AddChaseAndInterior(sheet, [&](double seconds) { pilot.Wait(seconds); });
    }
    sheet.Write(folder / fmt::format("map_{}.png", map.sceneName));
  }
}

}  // namespace qv
