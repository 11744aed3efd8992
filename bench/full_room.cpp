#include "full_room.h"

#include "app/player_vehicles_manager.h"
#include "engine/scene/scene.h"
#include "engine/web/network.h"
#include "online/car/network_sync.h"
#include "online/player_properties_keys.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

constexpr int kSeats = 15;
constexpr int kFramesBetweenStreams = 6;
constexpr char kRoom[] = "BENCH";

void Await(Pilot& pilot, const std::function<bool()>& done) {
  if (!pilot.WaitUntil(done, 30)) throw PilotError("the room did not fill");
}

Object& PlayersCar() { return VehicleScene::Instance().activePlayerVehicle->Owner(); }

}  // namespace

FullRoom::FullRoom(Pilot& pilot, int buildIndex) {
  const wire::Hello hello{.appId = "bench", .gameVersion = "bench"};
  Rooms().Connect(hello.appId, hello.gameVersion);
  Await(pilot, [] { return Rooms().IsConnectedAndReady(); });
  Rooms().CreateRoom(kRoom, {.maxPlayers = kSeats});
  Await(pilot, [] { return Rooms().InRoom(); });
  Rooms().AllowTemplates("Cars/", Ownership::Player);
  Scenes::Load(buildIndex);
  pilot.Wait(1);
  // Every parking place is worked out from this pose, so it is read once the scene has had a
  // second to provide the player's car.
  origin = {PlayersCar().Position(), PlayersCar().Rotation()};

  const auto& vehicles = PlayerVehiclesManager::Instance()->vehicles;
  for (int i = 0; i < kSeats - 1; ++i) {
    // Spoilers repeat 0, 1, 2, and the car list wraps round if it holds fewer than fourteen.
    const Properties look{{PlayerPropertiesKeys::VEHICLE_CUSTOMIZATION_SPOILER_ID, i % 3}};
    others.emplace_back(Network().provideLocalServer().rooms, hello, kRoom, fmt::format("Player {}", i + 2), look)
        .SpawnCar(vehicles[i % vehicles.size()].vehiclePath, PlaceOf(i).position);
  }
  // Lets the new cars arrive and receive streams before the caller starts to measure.
  for (int frame = 0; frame < 120; ++frame) {
    SendStreams();
    pilot.Frames();
  }
}

FullRoom::~FullRoom() { Rooms().LeaveRoom(); }

// Three abreast, from 7 to 35 m ahead.
Pose FullRoom::PlaceOf(int index) const {
  // Index 0 gives column -1, row 1: 3.5 m to the left and 7 m ahead. Index 13 gives column 0, row
  // 5: straight ahead at 35 m.
  const int column = index % 3 - 1, row = index / 3 + 1;
  const Vec3 offset(3.5f * float(column), 0, 7 * float(row));
  return {origin.position + origin.rotation * offset, origin.rotation};
}

void FullRoom::SendStreams() {
  if (Clock::FrameNumber() % kFramesBetweenStreams != 0) return;
  ViewStream stream;
  PlayersCar().Get<KVS_NetworkSync>()->OnSerializeView(stream, {});
  int index = 0;
  for (StandIn& other : others) {
    other.Report(stream.Values(), Rooms().ServerTimestamp(), PlaceOf(index++), {});
    // Emptied on each stream, or what the clients hear would pile up and count as memory growth.
    other.client.heard.clear();
  }
}

}  // namespace qv
