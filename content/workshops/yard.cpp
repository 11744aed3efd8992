/*
 * Supplies what several workshops share: a paved yard, the player's car with its camera, parked
 * cars and plain boxes. A parked car is built at once as part of the scene, while the player's car
 * appears only when its spawner starts.
 */
#include "content/workshops/yard.h"

#include "app/layers.h"
#include "app/player_vehicles_manager.h"
#include "content/scenes/driving_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv::Workshop {
namespace {

// Forty tiles of 10 make a yard 400 wide, from -200 to 200. The count should stay even, since its
// half is taken in whole numbers to centre the paving.
constexpr int kTiles = 40;
constexpr float kTile = 10;

class PlayerSpawner : public Component {
 protected:
  void OnStart() override {
    PlayerVehiclesManager& catalogue = *PlayerVehiclesManager::Instance();
    // Without a car there is nothing to customise or register, so the yard is left without a
    // player.
    if (auto* car = catalogue.InstantiateVehicleByID(catalogue.SelectedOrDefaultVehicle().id, {}, {})) {
      ApplySavedCustomizations(car->Owner());
      VehicleScene::Instance().RegisterPlayer(*car);
    }
  }
};

std::shared_ptr<Mesh> Paving() {
  // Forty tiles need 41 lines of corners each way.
  MeshBuilder::Rows rows(kTiles + 1);
  for (int z = 0; z <= kTiles; ++z) {
    for (int x = 0; x <= kTiles; ++x) rows[z].push_back(Vec3(x - kTiles / 2, 0, z - kTiles / 2) * kTile);
  }
  MeshBuilder paving;
  // Neighbouring tiles differ by one in row or column, so the colours alternate like a chessboard.
  paving.Grid(rows, [](int row, int column) { return Surface{Color::Hex((row + column) % 2 ? 0x5A5E66 : 0x63676F)}; });
  return paving.Build();
}

}  // namespace

void AddYard(Scene& scene) {
  Object& yard = scene.Add("Yard");
  yard.SetLayer(Layer::Asphalt);
  yard.Add<Environment>().atmosphere.fogDensity = 0.01f;
  yard.Add<MeshRenderer>(Paving(), std::make_shared<Material>(Material{.shading = Shading::Ground}));
  // Its centre lies 1 below the ground and it is 2 high, so its top is level with the paving.
  yard.Add<BoxCollider>(-kUp, Vec3(kTiles * kTile, 2, kTiles * kTile));
}

CarCamera& AddPlayer(Scene& scene) {
  scene.Add("Player Spawner").Add<PlayerSpawner>();
  return AddDrivingCamera(scene);
}

Object& AddParkedCar(Scene& scene, std::string name, const std::string& kind, Pose pose) {
  Object& car = scene.Add(std::move(name), pose.position, pose.rotation);
  Resources::Keep<Template>("Cars/" + kind)->build(car);
  return car;
}

Object& AddBlock(Object& object, Vec3 size, Color color) {
  MeshBuilder block;
  block.Box({}, size, kPainted);
  object.Add<MeshRenderer>(block.Build(), std::make_shared<Material>(Material{.color = color}));
  return object;
}

}  // namespace qv::Workshop
