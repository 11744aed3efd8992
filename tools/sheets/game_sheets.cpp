#include <fmt/core.h>

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "app/ui/ui_manager.h"
#include "contact_sheet.h"
#include "content/maps/highway_map.h"
#include "content/maps/open_world_map.h"
#include "engine/store/prefs.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/run/game_play_handler.h"
#include "online/free_drive/vehicle_respawn_manager.h"
#include "sheets.h"
#include "tools/pilot/highway_driver.h"

namespace qv {
namespace {

namespace PREFERENCES = COMMON_VARIABLES::PREFERENCES;
using Mode = QZ_GamePlayHandler::Mode;
using View = CameraModifier::CameraMode;

constexpr int kPlacesOnAHighway = 4;  // in each kind of traffic
constexpr size_t kPlacesInAWorld = 8;
constexpr double kSettleSeconds = 1.5;

void Await(Pilot& pilot, std::string_view what, const std::function<bool()>& done) {
  if (!pilot.WaitUntil(done, 120)) throw PilotError(fmt::format("waited in vain for {}", what));
}

void Enter(Pilot& pilot, int buildIndex) {
  pilot.Load(buildIndex);
  Await(pilot, "a scene", [&] { return Scenes::Active().BuildIndex() == buildIndex && !SceneLoader::Instance(); });
  pilot.Wait(kSettleSeconds);
}

void StartRun(Pilot& pilot, const HighwayMap& map, Mode mode, bool twoWay) {
  Prefs::SetInt(PREFERENCES::GAME_MODE_INDEX, int(mode));
  Prefs::SetInt(PREFERENCES::TRAFFIC_MODE_INDEX, !twoWay);
  Enter(pilot, map.buildIndex);
  Await(pilot, "the start", [] { return QZ_GamePlayHandler::Instance()->gameStarted; });
}

// Each drive is in another car, so that every cabin is seen.
void TakeCar(size_t turn) {
  const auto& vehicles = PlayerVehiclesManager::Instance()->vehicles;
  const int id = vehicles[turn % vehicles.size()].id;
  Prefs::SetBool(fmt::format("{}{}", PREFERENCES::UNLOCKED_CAR, id), true);
  Prefs::SetInt(PREFERENCES::USER_SELECTED_CAR_ID, id);
}

// `pass` lets the time go by in which the camera comes to rest.
void AddChaseAndInterior(ContactSheet& sheet, const std::function<void(double seconds)>& pass) {
  for (const View view : {View::TPS, View::Interior}) {
    CameraModifier::Instance()->SetCameraMode(view);
    pass(kSettleSeconds);
    sheet.AddShot();
  }
}

void AddEveryScreen(Pilot& pilot, ContactSheet& sheet) {
  UIManager& screens = *UIManager::Instance();
  for (UIScreen* screen : screens.GetAllScreens()) {
    screens.OpenScreen(screen);
    pilot.Wait(kSettleSeconds);
    fmt::print("  {}\n", screen->Owner().name);
    sheet.AddShot();
    screens.OpenScreen(screens.mainScreen);
    pilot.Wait(kSettleSeconds);
  }
}

}  // namespace

void WriteScreenSheets(Pilot& pilot, const std::filesystem::path& folder) {
  ContactSheet home;
  Enter(pilot, SceneLoader::GarageSceneBuildIndex);
  AddEveryScreen(pilot, home);
  home.Write(folder / "screens_home.png");

  ContactSheet hud;
  StartRun(pilot, HighwayMap::All().front(), Mode::FreeMode, true);
  HighwayDriver(pilot, {}).DriveUntil([] { return false; }, 10);
  AddEveryScreen(pilot, hud);
  hud.Write(folder / "screens_hud.png");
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
        drive(twoWay ? 2 : 3);
        AddChaseAndInterior(sheet, drive);
      }
    }
    sheet.Write(folder / fmt::format("map_{}.png", map.sceneName));
  }
}

void WriteOpenWorldSheets(Pilot& pilot, const std::filesystem::path& folder) {
  size_t drives = 2 * HighwayMap::All().size();
  for (const OpenWorldMap& map : OpenWorldMap::All()) {
    ContactSheet sheet;
    TakeCar(drives++);
    Enter(pilot, map.buildIndex);
    VehicleRespawnManager& respawn = *VehicleRespawnManager::Instance();
    const auto points = respawn.respawnPoints;
    for (size_t place = 0; place < kPlacesInAWorld; ++place) {
      respawn.respawnPoints = {points[place * points.size() / kPlacesInAWorld]};
      respawn.RespawnVehicle();
      AddChaseAndInterior(sheet, [&](double seconds) { pilot.Wait(seconds); });
    }
    sheet.Write(folder / fmt::format("map_{}.png", map.sceneName));
  }
}

}  // namespace qv
