/*
 * Builds the interface of a run around two objects, a GameSceneManager and a GamePlayLevelManager,
 * that refer to each other. They are linked before any screen is made, because the screens read
 * these links while they are built. The driving screen follows, and what it returns is passed on
 * to the settings, the loot dialog and the online display.
 */
#include "content/scenes/hud_scene.h"

#include "app/scene_loader.h"
#include "content/screens/hud/driving_screen.h"
#include "content/screens/hud/run_end_screens.h"
#include "content/screens/online/online_hud.h"
#include "content/screens/rewards/rewards.h"
#include "content/screens/settings_screens.h"
#include "content/sounds/sounds.h"
#include "content/ui/behaviours.h"
#include "engine/scene/resources.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/hud/game_pause_screen.h"
#include "gameplay/run/game_scene_manager.h"
#include "progression/loot/loot_claimed_view_controller.h"

namespace qv {
namespace {

// Copies the level manager out of the coordinator, so BuildHud must have set it beforehand. Resume
// goes to the coordinator, while Restart and Garage go to the pause component.
void AddPauseScreen(const Screens& screens, GameSceneManager& coordinator, Action openSettings) {
  const Widget screen = screens.Screen("pauseMenuScreen");
  coordinator.pauseMenuScreen = screen;
  auto& pause = screen.Add<GamePauseScreen>();
  pause.gamePlayLevelManager = coordinator.gamePlayLevelManager;

  const Widget panel = PoppingIn(Dialog(screen, Term("Paused")));
  panel.PrimaryButton(Term("Resume"), Icon::Play, ACTION(coordinator, OpenGamePlayScreen)).Shortcut(Key::Escape);
  pause.restartGameButtton = panel.Button(Term("Restart"), Icon::Replay, ACTION(pause, RestartGame)).Shortcut(Key::R);
  panel.Button(Term("Settings"), Icon::Settings, std::move(openSettings));
  panel.Button(Term("Garage"), Icon::Home, ACTION(pause, LoadHomeScene)).Shortcut(Key::G);
  const Widget notice = panel.Row().Named("racingExitNoticeView").Centred();
  notice.Note(Term("Leaving the race costs"));
  // The price shown is the component's own constant, so the notice follows when that changes.
  notice.Amount(Icon::Diamond, Plain(std::to_string(GamePauseScreen::kRaceExitDiamonds)));
  pause.racingExitNoticeView = notice;
}

void BuildHud(Scene& scene) {
  AddUiSounds(scene);
  const Screens screens(scene);
  auto& coordinator = scene.Add("Game Scene Manager").Add<GameSceneManager>();
  auto& level = scene.Add("Level Manager").Add<GamePlayLevelManager>();
  level.gameSceneManager = coordinator;
  coordinator.gamePlayLevelManager = level;

  const auto driving = AddDrivingScreen(screens, coordinator);
  // Needs coordinator.gamePlayScreen, which is dereferenced here, so it must stay below
  // AddDrivingScreen. The settings are an argument and are therefore built before the pause
  // screen.
  AddPauseScreen(screens, coordinator, AddSettings(screens, *coordinator.gamePlayScreen, driving.editor));
  coordinator.lootClaimedDialog = AddLootDialog(driving.hud);
  AddRunEndScreens(screens, coordinator);
  AddRoomHud(scene, driving);
  AddRaceResults(screens, coordinator);
}

}  // namespace

void RegisterHudScene() {
  Resources::AddData<LevelsManager>(LevelsManager::kPath, "data/career.json");
  Scenes::Register(SceneLoader::GamePlayUISceneBuildIndex, "GamePlayUI", BuildHud);
}

}  // namespace qv
