#include "content/content.h"

#include "app/scene_loader.h"
#include "app/settings/settings.h"
#include "content/cars/cars.h"
#include "content/maps/highway_map.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/hud_scene.h"
#include "content/screens/loader_overlay.h"
#include "content/sounds/sounds.h"
#include "engine/scene/resources.h"

namespace qv {

void RegisterContent() {
  Resources::AddData<SettingsConfig>("SettingsConfig", "data/settings.json");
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
