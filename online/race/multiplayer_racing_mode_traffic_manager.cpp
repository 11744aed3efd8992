/*
 * Fills a race's road with traffic that belongs to the room, and keeps it moving when its master
 * changes or finishes. The master spawns the cars once at the start, and it needs the race
 * manager's instance for that. Later changes of master or of room properties lead to
 * KeepTrafficMoving, which decides from the race's state who drives the cars on.
 */
#include "online/race/multiplayer_racing_mode_traffic_manager.h"

#include "engine/core/random.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "online/car/network_sync.h"
#include "online/race/multiplayer_racing_mode_game_manager.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/rooms/room_client.h"

namespace qv {

void MultiplayerRacingModeTrafficManager::OnEnable() {
  WhileEnabled(Rooms().onMasterSwitched, [this](const PlayerHandle&) { KeepTrafficMoving(); });
  WhileEnabled(Rooms().onRoomPropertiesChanged, [this](const Properties&) { KeepTrafficMoving(); });
}

void MultiplayerRacingModeTrafficManager::OnStart() {
  if (Rooms().IsMaster() && MultiplayerRacingModeGameManager::Instance()) Initialize();
}

void MultiplayerRacingModeTrafficManager::Initialize() {
  const std::vector<Vec3> positions = ShuffledPositions();
  auto next = positions.begin();
  for (const TrafficVehicle& kind : trafficVehicles) {
    for (int i = 0; i < kind.frequency * trafficFrequencyMultiplier; ++i) {
      // ShuffledPositions adds up the same products as this loop runs through, so there is one
      // position per car. Change the two together, or the iterator runs past the end.
      Rooms().Spawn(kind.path, *next++, {}, Ownership::Room);
    }
  }
}

std::vector<Vec3> MultiplayerRacingModeTrafficManager::ShuffledPositions() const {
  int count = 0;
  for (const TrafficVehicle& kind : trafficVehicles) count += kind.frequency * trafficFrequencyMultiplier;
  std::vector<Vec3> positions;
  for (int i = 0; i < count; ++i) {
    const Vec3 lane = Random().Pick(QZ_TrafficPooling::Instance()->lines)->Position();
    // Cars are spread evenly along z, each in a random lane: 4 cars between 300 and 3500 stand at
    // 300, 1100, 1900 and 2700. The upper end itself is never reached.
    positions.emplace_back(lane.x, lane.y, Lerp(minSpawnPos, maxSpawnPos, float(i) / float(count)));
  }
  // Positions were made in rising z and are handed out kind by kind, so without this mixing each
  // kind would stand bunched on its own stretch.
  for (Vec3& position : positions) std::swap(position, Random().Pick(positions));
  return positions;
}

void MultiplayerRacingModeTrafficManager::DisableTraffic() {
  for (QZ_TrafficCar* car : RoomTrafficCars()) car->Owner().SetActive(false);
}

// A new master drives it on. A master who has finished has switched it off, and then each device drives its own.
void MultiplayerRacingModeTrafficManager::KeepTrafficMoving() {
  const auto* race = MultiplayerRacingModeGameManager::Instance();
  const bool abandoned = std::ranges::any_of(race->allPlayers, [race](const PlayerHandle& player) {
    return player->isMaster && race->HasFinished(player->actorNumber);
  });
  if (!abandoned && !Rooms().IsMaster()) return;
  for (QZ_TrafficCar* car : RoomTrafficCars()) {
    car->TakeControl();
    // With each device driving its own cars, the movement sync has to be off, or it would work
    // against the local driving.
    if (abandoned) car->Owner().Get<SmoothMovementSync>()->SetEnabled(false);
  }
}

}  // namespace qv
