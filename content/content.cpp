/*
 * Hands the engine the game's content in one pass and then starts the first scene. LaunchGame
 * passes RegisterContent to Resources, brings up the settings and ad managers and the watch on
 * saving, and requests the startup scene at the end. The two functions share no variables, so the
 * order of calls in LaunchGame is what ties them together.
 */
#include "content/content.h"

#include "app/scene_loader.h"
#include "app/settings/settings_manager.h"
#include "content/cars/cars.h"
#include "content/maps/highway_map.h"
#include "content/props/smashable_props.h"
#include "content/scenes/highway_scene.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/hud_scene.h"
#include "content/scenes/open_world_scene.h"
#include "content/scenes/startup_scene.h"
#include "content/screens/device_views.h"
#include "content/screens/loader_overlay.h"
#include "content/screens/online/online_screen.h"
#include "content/screens/online/signs.h"
#include "content/screens/prompts.h"
#include "content/screens/refund_notice.h"
#include "content/screens/rewards/rewards.h"
#include "content/screens/save_notice.h"
#include "content/sounds/sounds.h"
#include "content/workshops/workshops.h"
#include "engine/scene/resources.h"
#include "services/ads/ad_manager.h"

namespace qv {

void RegisterContent() {
  Resources::AddData<SettingsConfig>("SettingsConfig", "data/settings.json");
  RegisterSounds();
  RegisterCars();
  RegisterSmashableProps();
  RegisterMapPictures();

  RegisterRewards();
  RegisterOnlineSigns();
  RegisterLoaderOverlay();
  RegisterDeviceViews();
  RegisterUpdateDialog();
  RegisterOnlineScreen();
  RegisterRefundNotice();

  RegisterStartupScene();
  RegisterHomeScene();
  RegisterHudScene();
  RegisterOpenWorldScenes();
  RegisterHighwayScenes();
  Workshop::RegisterAll();
}

void LaunchGame() {
  Resources::AddVerified(RegisterContent);
  SettingsManager::Instance();
  AdManager::Instance();
  WatchSaving();
  // This stays last, so that the content has been handed over and both managers have been asked
  // for before the first scene is requested.
  Scenes::Load(kStartupScene);
}

}  // namespace qv
