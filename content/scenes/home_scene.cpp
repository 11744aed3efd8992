#include "content/scenes/home_scene.h"

#include "app/home/garage_screen_manager.h"
#include "app/scene_loader.h"
#include "content/scenes/showroom.h"
#include "content/screens/home/career_screen.h"
#include "content/screens/home/main_menu.h"
#include "content/screens/home/mode_screens.h"
#include "content/screens/more_options.h"
#include "content/screens/online/online_screen.h"
#include "content/screens/prompts.h"
#include "content/screens/rewards/rewards.h"
#include "content/screens/settings_screens.h"
#include "content/sounds/sounds.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_drag_controller.h"
#include "gameplay/camera/camera_shake.h"
#include "packages/shake/camera_shaker.h"

namespace qv {
namespace {

void AddCamera(Scene& scene, GarageScreenManager& hub) {
  Object& rig = scene.Add("Camera Rig", {5, 1.7f, 6.2f});
  rig.LookAt({0, 0.55f, 0});
  Object& eye = rig.AddChild("Camera");
  hub.garageCamera = eye.Add<Camera>();
  eye.Add<CameraShaker>();
  hub.cameraShakeManager = eye.Add<CameraShake>();
  hub.cameraShakeManager->garageMode = true;
}

// Behind all screens, it takes the fingers that they let through.
void AddDragArea(const Screens& screens, GarageScreenManager& hub) {
  const Widget area = Widget(screens.Manager().Owner()).Veil(kClear).Named("CameraDragArea");
  area.Root().SetSiblingIndex(0);
  hub.cameraDragController = area.Add<CameraDragController>();
}

void BuildHome(Scene& scene) {
  AddUiSounds(scene);
  AddShowroom(scene);
  const Screens screens(scene);
  auto& hub = scene.Add("Garage Screen Manager").Add<GarageScreenManager>();
  hub.cameraFOVChangingSpeed = 4;
  AddCamera(scene, hub);
  AddDragArea(screens, hub);

  const MainMenu menu = AddMainMenu(screens, hub);
  const Action openGifts = AddMoreOptions(menu.screen);  // before the dialogs that must cover its handle
  AddRewards(screens, menu);
  AddModeScreens(screens, hub);
  AddCareerScreen(screens, hub);
  AddOnlineScreen(screens, hub);
  AddPrompts(scene, screens);
  menu.corner.IconButton(Icon::Settings, AddSettings(screens));
  menu.rewards.MenuButton(Term("Free gifts"), Icon::Gift, openGifts);
}

}  // namespace

void RegisterHomeScene() { Scenes::Register(SceneLoader::GarageSceneBuildIndex, "Garage", BuildHome); }

}  // namespace qv
