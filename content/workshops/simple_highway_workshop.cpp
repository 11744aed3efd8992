/*
 * Assembles a small highway game from the first highway map: road pieces, traffic and a driving
 * camera around one GameController. The roads and the traffic are each built by a helper that
 * returns its controller, and the game holds both. Traffic cars are described as templates, whose
 * bodies are put together only when a template is built.
 */
#include "app/layers.h"
#include "content/cars/car_body.h"
#include "content/maps/highway_map.h"
#include "content/scenes/driving_camera.h"
#include "content/sounds/sounds.h"
#include "content/workshops/toolbar.h"
#include "content/workshops/workshops.h"
#include "gameplay/simple_highway/game_controller.h"
#include "gameplay/simple_highway/highway_traffic_car.h"
#include "gameplay/simple_highway/highway_traffic_manager.h"
#include "gameplay/simple_highway/roads_controller.h"

namespace qv {
namespace {

// The kind is copied into the builder, which runs after this function has returned.
Template TrafficCar(const std::string& kind) {
  return {kind, [kind](Object& root) {
            auto& car = root.Add<HighwayTrafficCar>();
            car.vehicleBody = root.AddChild("Vehicle Body");
            // The body is shown first, because the collider takes its size from the paint's bounds
            // and the loop below searches the parts this adds.
            const Bounds body = ShowCar(*car.vehicleBody, "Cars/" + kind).paint.LocalBounds();
            root.Add<Body>().mass = 1400;
            root.Add<BoxCollider>(body.Centre(), body.Size());
            for (Object* part : car.vehicleBody->Children()) {
              // Wheels are recognised by this name alone, and only among the body's direct
              // children.
              if (part->name == "Hub") car.wheelModels.emplace_back(part);
            }
            car.engineSound = SoundNamed("TrafficEngine");
            car.maximumSpeed = 24;
          }};
}

RoadsController& AddRoads(Scene& scene, const HighwayMap& map) {
  auto& roads = scene.Add("Roads").Add<RoadsController>();
  for (Template& piece : map.RoadPieces()) roads.roads.push_back({std::move(piece), HighwayMap::kPieceLength});
  roads.maxRoadsCountInPool = 10;
  roads.roadClosedSign = map.ClosedRoadSign();
  return roads;
}

HighwayTrafficManager& AddTraffic(Scene& scene) {
  Object& object = scene.Add("Traffic");
  object.Add<TrafficController>();
  auto& traffic = object.Add<HighwayTrafficManager>();
  traffic.trafficCars = {{TrafficCar("saloon"), 3}, {TrafficCar("estate"), 3}, {TrafficCar("pickup"), 2}};
  // One line for each lane centre, flagged by its side: true to the right of x = 0, false to the
  // left.
  for (const float x : HighwayMap::kLaneCentres)
    traffic.roadLines.push_back({object.AddChild("Line", kRight * x), x > 0});
  return traffic;
}

}  // namespace

void Workshop::BuildSimpleHighway(Scene& scene) {
  // Set on Physics as a whole rather than on this scene: traffic can hit the player's car but
  // passes through the asphalt.
  Physics::SetLayersCollide(MainSettings::TrafficCarsLayer, Layer::PlayerCar, true);
  Physics::SetLayersCollide(MainSettings::TrafficCarsLayer, Layer::Asphalt, false);
  const HighwayMap& map = HighwayMap::All().front();
  Instantiate(map.Surroundings(), scene.Add("Surroundings"));
  AddDrivingCamera(scene);

  auto& game = scene.Add("Game Controller").Add<GameController>();
  game.carSpawnPosition = scene.Add("Spawn", {HighwayMap::kLaneCentres[2], 0, 70});
  game.roadsController = AddRoads(scene, map);
  game.trafficManager = AddTraffic(scene);
  // The link runs both ways, so it can be closed only once the game has its traffic manager.
  game.trafficManager->gameController = game;
  Toolbar(scene).Button(Plain("Untangle"), Icon::Swerve, ACTION(*game.trafficManager, DisableClippingCars));
}

}  // namespace qv
