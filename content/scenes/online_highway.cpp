/*
 * Adds two online games to a highway scene, a race and a shared traffic mode, each under a root
 * object of its own with its manager, start slots and traffic. Both are added whichever mode is
 * being played. The race also gets a countdown, a finish line and, beyond it, a trigger that stops
 * the cars.
 */
#include "content/scenes/online_highway.h"

#include "content/cars/traffic.h"
#include "content/maps/highway_map.h"
#include "content/screens/online/online_hud.h"
#include "content/screens/online/signs.h"
#include "gameplay/run/game_play_handler.h"
#include "online/race/finish_triggers.h"
#include "online/race/multiplayer_racing_mode_game_manager.h"
#include "online/race/multiplayer_racing_mode_traffic_manager.h"
#include "online/traffic_mode/traffic_mode_game_manager.h"
#include "packages/markers/markers.h"

namespace qv {
namespace {

// Metres.
constexpr float kRaceLength = 3500;
constexpr float kRunOut = 60;        // from the finish to where cars are stopped
constexpr float kTriggerDepth = 20;  // more than any car covers in a step

// Abreast, so that nobody starts ahead; the middle lanes first.
void AddStartSlots(OnlineHighwayGame& game) {
  for (const int lane : {1, 2, 0, 3}) {
    game.spawnPositions.emplace_back(game.Owner().AddChild("Start Slot", {HighwayMap::kLaneCentres[lane], 0, 0}));
  }
}

// Across the whole road, from `z` on.
Object& AddTrigger(Object& parent, std::string name, float z) {
  Object& trigger = parent.AddChild(std::move(name), kForward * z);
  const Vec3 size{4 * HighwayMap::kBarrierFace, 30, kTriggerDepth};
  // The box is centred half its depth further on, so its near face lies exactly at z: the finish
  // line reaches from 3500 to 3520 and the stop trigger from 3560 to 3580.
  trigger.Add<BoxCollider>(kForward * kTriggerDepth / 2.f, size).isTrigger = true;
  return trigger;
}

// Whether the gantry is made is settled while the scene is being built, so the mode of play has to
// be chosen before the scene loads. The triggers and the marker are added in any case.
void AddFinish(Object& race, const HighwayMap& map) {
  Object& line = AddTrigger(race, "Finish Line", kRaceLength);
  line.Add<MultiplayerRacingFinishLineController>();
  AddTrigger(race, "Stop Trigger", kRaceLength + kRunOut).Add<StopCarTrigger>();
  // Only a race pays for making the model.
  if (QZ_GamePlayHandler::IsOnlineRacing()) Instantiate(map.FinishGantry(), line);

  auto& marker = line.Add<Marker>();
  marker.look = FinishMarkerLook();
  marker.lift = 260;  // clear of the traffic
  marker.showsOutOfSight = false;
  marker.hideWithin = 100;
}

void AddRace(Scene& scene, const HighwayMap& map) {
  Object& root = scene.Add("Online Race");
  auto& race = root.Add<MultiplayerRacingModeGameManager>();
  race.raceLength = kRaceLength;
  AddStartSlots(race);
  AddFinish(root, map);
  AddRaceCountdown(root.AddChild("Countdown"), race);
  root.Add<MultiplayerRacingModeTrafficManager>().trafficVehicles = OnlineTraffic();
}

void AddSharedTraffic(Scene& scene) {
  Object& root = scene.Add("Online Traffic Mode");
  auto& game = root.Add<TrafficModeGameManager>();
  AddStartSlots(game);
  game.carHolderPrefab = {"Car Holder", [](Object&) {}};
  // Has to be assigned before the next line, which reaches the controller through this reference.
  game.trafficController = root.Add<TrafficModeTrafficController>();
  game.trafficController->trafficCarsPrefabs = OnlineTraffic();
}

}  // namespace

void AddOnlineGames(Scene& scene, const HighwayMap& map) {
  AddRace(scene, map);
  AddSharedTraffic(scene);
}

}  // namespace qv
