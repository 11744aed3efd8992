#include "content/content.h"

#include "app/scene_loader.h"
#include "content/cars/cars.h"
#include "content/maps/highway_map.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/hud_scene.h"
#include "content/screens/loader_overlay.h"
#include "content/sounds/sounds.h"

namespace qv {

void RegisterContent() {
  RegisterSounds();
  RegisterCars();
  RegisterMapPictures();

  RegisterLoaderOverlay();

  RegisterHomeScene();
  RegisterHudScene();
}

void LaunchGame() {
  RegisterContent();
  Scenes::Load(SceneLoader::GarageSceneBuildIndex);
}

}  // namespace qv
