/*
 * Passes a car's touch of a coin on to LootManager, which opens the dialog.
 */
#include "progression/loot/loot_item.h"

#include "app/utilities.h"
#include "packages/rooms/network_view.h"
#include "packages/rooms/room_client.h"
#include "progression/loot/loot_manager.h"

namespace qv {

void LootItem::OnTriggerEnter(Collider& other) {
  if (other.Owner().Layer() != colliderLayer) return;
  const NetworkView* view = UTILITIES::Find_NetworkView_InParents(other.Owner());
  // In a room, a car without a NetworkView counts as somebody else's.
  if (Rooms().InRoom() && !(view && view->IsMine())) return;
  LootManager::Instance()->OnLootClaimed(lootProperties);
}

}  // namespace qv
