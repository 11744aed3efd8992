#include "content/cars/player/car_networking.h"

#include "content/cars/player/player_car.h"
#include "content/screens/online/signs.h"
#include "online/car/dead_reckoning.h"
#include "online/car/network_player_vehicle.h"
#include "online/car/network_sync.h"
#include "online/room/emotes.h"

namespace qv {
namespace {

constexpr float kOverRoof = 0.2f;  // m

}  // namespace

void AddNetworking(const PlayerCar& car) {
  Object& overRoof = car.root.AddChild("Over Roof", kUp * (car.model.mounts.body.max.y + kOverRoof));
  PlayerInformation& nameTag = AddNameTag(overRoof);
  car.root.Add<DeadReckoning>();
  car.root.Add<KVS_NetworkSync>();
  car.root.Add<NetworkPlayerVehicle>().playerInformation = nameTag;

  auto& emotes = car.root.Add<EmotesController>();
  emotes.emotesHolder = overRoof;
  emotes.playerVehicle = car.controller;
  emotes.playerInfo = nameTag;
}

}  // namespace qv
