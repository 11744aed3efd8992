/*
 * Both methods compare handles, not actor numbers; LocalPlayerIndex gives PlayerCount() if the
 * local player is not listed.
 */
#include "packages/rooms/room.h"

namespace qv {

std::vector<PlayerHandle> Room::OtherPlayers() const {
  std::vector<PlayerHandle> others = players;
  std::erase(others, localPlayer);
  return others;
}

int Room::LocalPlayerIndex() const { return int(std::ranges::find(players, localPlayer) - players.begin()); }

}  // namespace qv
