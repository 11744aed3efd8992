#include "content/scenes/home_scene.h"

#include "app/scene_loader.h"
#include "content/scenes/showroom.h"
#include "content/sounds/sounds.h"
#include "content/ui/screens.h"
#include "engine/render/camera.h"

namespace qv {
namespace {

void AddMainMenu(const Screens& screens) {
  const Widget screen = screens.Screen("screenMainMenu");
  screens.Manager().mainScreen = screen;
  Balances(screen).At(Spot::TopRight);
  screen.HeroButton(Term("Drive"), Icon::Play, screens.Open("screenGameModes")).At(Spot::BottomRight);
}

void BuildHome(Scene& scene) {
  AddUiSounds(scene);
  AddShowroom(scene);
  Object& eye = scene.Add("Camera", {5, 1.7f, 6.2f});
  eye.LookAt({0, 0.55f, 0});
  eye.Add<Camera>().fieldOfView = 32;

  const Screens screens(scene);
  AddMainMenu(screens);
  screens.AddPage("screenGameModes", Term("Choose a Mode"));
}

}  // namespace

void RegisterHomeScene() { Scenes::Register(SceneLoader::GarageSceneBuildIndex, "Garage", BuildHome); }

}  // namespace qv
