#include "content/scenes/open_world_scene.h"

#include "app/scene_loader.h"
#include "content/scenes/driving_camera.h"
#include "content/workshops/yard.h"
#include "online/free_drive/multiplayer_scene_manager.h"
#include "online/free_drive/vehicle_respawn_manager.h"

namespace qv {
namespace {

constexpr int kSpawnPoints = 15;

void BuildOpenWorld(Scene& scene) {
  Workshop::AddYard(scene);
  AddDrivingCamera(scene);

  Object& managers = scene.Add("Free Drive");
  managers.Add<AdditiveSceneLoader>();
  auto& game = managers.Add<MultiplayerSceneManager>();
  for (int i = 0; i < kSpawnPoints; ++i) {
    game.spawnPositions.emplace_back(managers.AddChild("Spawn Point", Vec3(i % 5 - 2, 0, i / 5) * 12.f));
  }
  managers.Add<VehicleRespawnManager>().respawnPoints = game.spawnPositions;
}

}  // namespace

void RegisterOpenWorldScenes() {
  for (const int buildIndex : SceneLoader::OpenWorldGameScenesBuildIndexes) {
    Scenes::Register(buildIndex, fmt::format("Open_World_{}", buildIndex), BuildOpenWorld);
  }
}

}  // namespace qv
