/*
 * Registers the garage scene and, when it is built, puts together its stage and its menus around
 * one GarageScreenManager. The manager is made first because the stage and most of the screens are
 * handed a reference to it. The main menu comes next, since rewards, settings and the garage
 * screens add to it or refer to it.
 */
#include "content/scenes/home_scene.h"

#include "app/home/garage_screen_manager.h"
#include "app/scene_loader.h"
#include "content/screens/garage/garage_screens.h"
#include "content/screens/home/career_screen.h"
#include "content/screens/home/main_menu.h"
#include "content/screens/home/mode_screens.h"
#include "content/screens/more_options.h"
#include "content/screens/online/online_screen.h"
#include "content/screens/prompts.h"
#include "content/screens/rewards/rewards.h"
#include "content/screens/settings_screens.h"
#include "content/sounds/sounds.h"

namespace qv {
namespace {

void BuildHome(Scene& scene) {
  AddUiSounds(scene);
  const Screens screens(scene);
  auto& hub = scene.Add("Garage Screen Manager").Add<GarageScreenManager>();
  hub.cameraFOVChangingSpeed = 4;
  const GarageStage stage = AddGarageStage(scene, screens, hub);

  const MainMenu menu = AddMainMenu(screens, hub);
  const Action openGifts = AddMoreOptions(menu.screen);  // before the dialogs that must cover its handle
  AddRewards(screens, menu);
  AddModeScreens(screens, hub);
  AddCareerScreen(screens, hub);
  AddOnlineScreen(screens, hub);
  AddPrompts(scene, screens);
  menu.corner.IconButton(Icon::Settings, AddSettings(screens));
  menu.rewards.MenuButton(Term("Free gifts"), Icon::Gift, openGifts);
  AddGarageScreens(screens, menu, stage, hub);
  // The list copies the screens that the manager holds at this moment, so it has to come after the
  // calls that build them.
  hub.screensToDisableCar = {hub.screenGameModeSelection, hub.screenCareerLevelSelection, hub.screenMultiplayerMode};
}

}  // namespace

void RegisterHomeScene() { Scenes::Register(SceneLoader::GarageSceneBuildIndex, "Garage", BuildHome); }

}  // namespace qv
