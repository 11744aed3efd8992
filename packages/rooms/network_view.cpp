/*
 * Decides who controls an object, sends its calls through the RoomClient and keeps the handlers
 * that NetworkObjects looks up by name when a call arrives.
 */
#include "packages/rooms/network_view.h"

#include "packages/rooms/network_objects.h"
#include "packages/rooms/room_client.h"

namespace qv {

float MessageInfo::Lag() const {
  return std::abs(float(MillisecondsBetween(sentAt, Rooms().ServerTimestamp()))) / 1000;
}

bool NetworkView::IsMine() const {
  if (player) return player->isLocal;
  return id == 0 || Rooms().IsMaster();
}

void NetworkView::Call(std::string name, CallTarget target, RoomValue argument) {
  // A view left over from an earlier room is no longer found under its id, so its calls go
  // nowhere.
  if (Rooms().FindView(id) == this) Rooms().Act(wire::Call{id, target, std::move(name), std::move(argument)});
}

void NetworkView::OnCall(std::string name, Component& owner, CallHandler handler) {
  answerers[std::move(name)] = {owner, std::move(handler)};
}

void NetworkView::OnDestroy() {
  RoomClient* client = ServiceIfRunning<RoomClient>();
  if (client && player && player->isLocal) client->Despawn(*this);
}

}  // namespace qv
