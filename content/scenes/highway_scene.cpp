#include "content/scenes/highway_scene.h"

#include "app/layers.h"
#include "content/cars/traffic.h"
#include "content/maps/highway_map.h"
#include "content/scenes/driving_camera.h"
#include "content/scenes/explosion.h"
#include "content/scenes/online_highway.h"
#include "content/sounds/sounds.h"
#include "engine/physics/physics.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/roads/road_pooling.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/highway/highway_properties.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

constexpr int kStartLane = 2;

// As much road behind the start as lasts through the opening flight, which looks back.
constexpr float kRoadBehindStart = 1.35f * HighwayMap::kPieceLength;

// Drives the car through the opening flight, so that it is handed over at the pace of the traffic.
class RollingStart : public Component {
 protected:
  void OnStep() override {
    constexpr float kPace = 85, kEasesOffWithin = 6;  // km/h
    const auto& run = *Owner().Get<QZ_GamePlayHandler>();
    if (run.gameStarted || !run.IsActiveAndEnabled()) return SetEnabled(false);
    if (CarController* car = run.playerController) car->throttleInput = Clamp01((kPace - car->speed) / kEasesOffWithin);
  }
};

// Traffic glides at one height, and the room that a car keeps free is only ever measured. Its layer still
// meets the player, for the simple highway keeps its cars there.
void SeparateLayers() {
  Physics::SetLayersCollide(Layer::TrafficCar, Layer::Asphalt, false);
  for (int other = 0; other <= Layer::Debris; ++other) {
    Physics::SetLayersCollide(Layer::TrafficCarVolume, other, other == Layer::PlayerCar);
  }
}

QZ_RoadPooling& AddRoad(Scene& scene, const HighwayMap& map) {
  auto& road = scene.Add("Road Pool").Add<QZ_RoadPooling>();
  for (Template& piece : map.RoadPieces()) road.roadObjects.push_back({std::move(piece)});
  road.roadAmountInPool = 1;
  road.asphaltLayer = MaskOf(Layer::Asphalt);
  road.firstRoadPosition.z = -kRoadBehindStart;
  road.RoadClosedSign = Instantiate(map.ClosedRoadSign(), road.Owner());
  road.RoadClosedSign->SetActive(false);
  return road;
}

QZ_TrafficPooling& AddTraffic(Scene& scene) {
  auto& traffic = scene.Add("Traffic Pool").Add<QZ_TrafficPooling>();
  for (const float x : HighwayMap::kLaneCentres)
    traffic.lines.emplace_back(traffic.Owner().AddChild("Lane", {x, 0, 0}));
  traffic.trafficCars = HighwayTraffic();
  return traffic;
}

}  // namespace

void BuildHighway(Scene& scene, const HighwayMap& map) {
  SeparateLayers();
  Instantiate(map.Surroundings(), scene.Add("Surroundings"));

  auto& run = scene.Add("Run").Add<QZ_GamePlayHandler>();
  run.dayOrNight = map.night ? QZ_GamePlayHandler::DayOrNight::Night : QZ_GamePlayHandler::DayOrNight::Day;
  run.spawnLocation = run.Owner().AddChild("Start", {HighwayMap::kLaneCentres[kStartLane], 0, 0});
  run.roadPooling = AddRoad(scene, map);
  run.trafficPooling = AddTraffic(scene);
  run.Owner().Add<RollingStart>();
  AddDrivingCamera(scene);
  AddOnlineGames(scene, map);
}

void RegisterHighwayScenes() {
  Resources::AddData<CameraShakeProperties>(CameraShakeProperties::kPath, "data/camera_shake.json");
  Resources::Add<QZ_PelaxoProperties>(QZ_PelaxoProperties::kPath, [] {
    return QZ_PelaxoProperties{
        .trafficCarsLayer = MaskOf(Layer::TrafficCar), .explosionEffect = Explosion(), .hornClip = SoundNamed("Horn")};
  });
  for (const HighwayMap& map : HighwayMap::All()) {
    Scenes::Register(map.buildIndex, std::string(map.sceneName), [&map](Scene& scene) { BuildHighway(scene, map); });
  }
}

}  // namespace qv
