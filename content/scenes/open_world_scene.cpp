/*
 * Registers a scene builder for each open-world map, which turns that map's data into a scene. The
 * map's world is built when the scene is, not at registration. Scenery, props, loot and the camera
 * go in first, then the free-drive and respawn managers, which get their points as children of
 * their own objects.
 */
#include "content/scenes/open_world_scene.h"

#include "app/layers.h"
#include "app/scene_loader.h"
#include "content/maps/open_world_map.h"
#include "content/props/treasure.h"
#include "content/scenes/driving_camera.h"
#include "online/free_drive/multiplayer_scene_manager.h"
#include "online/free_drive/vehicle_respawn_manager.h"
#include "packages/vehicle/camera/car_camera.h"

namespace qv {
namespace {

std::vector<Ref<Object>> AddPoints(Object& holder, std::span<const Pose> poses) {
  std::vector<Ref<Object>> points;
  for (const Pose& pose : poses) points.emplace_back(holder.AddChild("Point", pose.position, pose.rotation));
  return points;
}

void BuildOpenWorld(Scene& scene, const OpenWorldMap& map) {
  const OpenWorld world = map.Build();
  world.scenery.build(scene.Add("World"));
  for (const OpenWorld::Prop& prop : world.props) AddSmashableProp(scene, prop.material, prop.ground, prop.yaw);
  AddLoot(scene, world.coinPoints);
  AddDrivingCamera(scene).obstacleLayers = MaskOf(Layer::Asphalt, Layer::Barrier);

  Object& game = scene.Add("Free Drive");
  game.Add<AdditiveSceneLoader>();
  game.Add<MultiplayerSceneManager>().spawnPositions = AddPoints(game, world.spawnPoints);
  Object& respawn = scene.Add("Respawn");
  respawn.Add<VehicleRespawnManager>().respawnPoints = AddPoints(respawn, world.respawnPoints);
}

}  // namespace

void RegisterOpenWorldScenes() {
  for (const OpenWorldMap& map : OpenWorldMap::All()) {
    // The builder runs later and holds the map by reference, so the maps that All() gives out have
    // to outlive the registration.
    Scenes::Register(map.buildIndex, std::string(map.sceneName), [&map](Scene& scene) { BuildOpenWorld(scene, map); });
  }
}

}  // namespace qv
