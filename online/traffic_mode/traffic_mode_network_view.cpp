/*
 * Hides and shows the room's traffic cars on every device by calls made on the local player's car.
 * The caller changes its own copy and announces the car's view id; each receiver finds the car by
 * that id and checks the sender before it follows. RoomTrafficCars gathers the same cars from the
 * scene for the traffic controller.
 */
#include "online/traffic_mode/traffic_mode_network_view.h"

#include "engine/scene/scene.h"
#include "gameplay/traffic/traffic_car.h"
#include "online/traffic_mode/traffic_mode_game_manager.h"
#include "packages/rooms/room_client.h"

namespace qv {
namespace {

// Both names must be the same on every device, or the calls find no handler.
constexpr char kDisableCall[] = "DisableTrafficvehicleRPC";
constexpr char kEnableCall[] = "EnableTrafficvehicleRPC";

QZ_TrafficCar* AsRoomTraffic(const NetworkView* view) {
  // A player's car fails the test of belonging to the room, so no call here can hide one.
  return view && view->BelongsToRoom() ? view->Owner().Get<QZ_TrafficCar>() : nullptr;
}

}  // namespace

std::vector<QZ_TrafficCar*> RoomTrafficCars() {
  std::vector<QZ_TrafficCar*> cars;
  for (const Object* root : Scenes::Active().Roots()) {
    // Cars due for destruction are left out; there is no test of being active, as the hidden ones
    // are wanted for reuse.
    if (QZ_TrafficCar* car = AsRoomTraffic(root->Get<NetworkView>()); car && !root->IsDoomed()) cars.push_back(car);
  }
  return cars;
}

void TrafficModeNetworkView::OnCreate() {
  networkView = Owner().Get<NetworkView>();
  // Each car in the room answers the calls, but the instance is the one that this device may call
  // through.
  if (networkView->IsMine()) instance = this;
  networkView->OnCall(kDisableCall, *this,
                      [](const RoomValue& id, const MessageInfo& info) { SetShown(id, false, info); });
  networkView->OnCall(kEnableCall, *this,
                      [](const RoomValue& id, const MessageInfo& info) { SetShown(id, true, info); });
}

void TrafficModeNetworkView::DisableTrafficvehicle(Object& vehicle) {
  // The announcement goes to the others only, so this device makes the change itself.
  vehicle.SetActive(false);
  Announce(kDisableCall, vehicle);
}

void TrafficModeNetworkView::EnableTrafficvehicle(Object& vehicle) {
  vehicle.SetActive(true);
  Announce(kEnableCall, vehicle);
}

void TrafficModeNetworkView::Announce(std::string call, const Object& vehicle) {
  networkView->Call(std::move(call), CallTarget::OthersBuffered, vehicle.Get<NetworkView>()->ViewId());
}

// The room's cars are its master's to show. Anyone else's word on them would stand for as long as they stayed.
void TrafficModeNetworkView::SetShown(const RoomValue& viewID, bool shown, const MessageInfo& info) {
  QZ_TrafficCar* car = AsRoomTraffic(Rooms().FindView(viewID.Or(0)));
  if (!car || !info.sender->isMaster) return;
  car->Owner().SetActive(shown);
  // There may be no game manager, as when another mode is running.
  if (const auto* game = TrafficModeGameManager::Instance()) game->trafficController->OnMasterShown(car->Owner());
}

}  // namespace qv
