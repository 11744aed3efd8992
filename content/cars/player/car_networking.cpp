#include "content/cars/player/car_networking.h"

#include "content/cars/player/player_car.h"
#include "content/screens/online/signs.h"
#include "online/car/dead_reckoning.h"
#include "online/car/network_player_vehicle.h"
#include "online/car/network_sync.h"
#include "online/room/emotes.h"
#include "packages/markers/billboard.h"
#include "packages/rooms/room_client.h"

namespace qv {
namespace {

constexpr float kOverRoof = 0.2f;  // m

// A full car has twenty times the triangles of its far model. Once a room is crowded, the others' cars change to that
// much sooner, and their name tags shrink sooner too.
class CrowdDetail : public Component {
 protected:
  void OnStart() override { SetEnabled(KVS_NetworkSync::IsCopy(Owner())); }

  void OnUpdate() override {
    const Room* room = Rooms().CurrentRoom();
    if (!room || room->PlayerCount() < kCrowd) return;
    for (MeshRenderer* part : Owner().GetAllInChildren<MeshRenderer>()) {
      part->visibleFrom = Sooner(part->visibleFrom);
      part->visibleTo = Sooner(part->visibleTo);
    }
    Billboard& nameTag = *Owner().GetInChildren<Billboard>();
    nameTag.steadyTo = Sooner(nameTag.steadyTo);
    SetEnabled(false);
  }

 private:
  static constexpr int kCrowd = 6;

  // By one distance, which keeps the overlap of the two models; small parts keep a third of their reach.
  static float Sooner(float metres) { return std::max(metres - 22, metres / 3); }
};

}  // namespace

void AddNetworking(const PlayerCar& car) {
  Object& overRoof = car.root.AddChild("Over Roof", kUp * (car.model.mounts.body.max.y + kOverRoof));
  PlayerInformation& nameTag = AddNameTag(overRoof);
  car.root.Add<DeadReckoning>();
  car.root.Add<KVS_NetworkSync>();
  car.root.Add<NetworkPlayerVehicle>().playerInformation = nameTag;
  car.root.Add<CrowdDetail>();

  auto& emotes = car.root.Add<EmotesController>();
  emotes.emotesHolder = overRoof;
  emotes.playerVehicle = car.controller;
  emotes.playerInfo = nameTag;
}

}  // namespace qv
