#pragma once

#include <memory>
#include <string>
#include <vector>

#include "packages/rooms/wire/room_types.h"

namespace qv {

struct RoomPlayer {
  int actorNumber = 0;  // from 1, in the order of joining
  std::string nickName;
  Properties properties;
  bool isLocal = false;
  bool isMaster = false;
};

// Follows the player while they are in the room, and may be kept after they have left.
using PlayerHandle = std::shared_ptr<const RoomPlayer>;

struct Room {
  std::string name;
  int maxPlayers = 0;
  Properties properties;
  Timestamp propertiesChangedAt = 0;  // when the server relayed their last change, by its clock
  std::vector<PlayerHandle> players;  // by rising actor number, the local one included
  PlayerHandle localPlayer;

  int PlayerCount() const { return int(players.size()); }

  std::vector<PlayerHandle> OtherPlayers() const;
  int LocalPlayerIndex() const;  // in `players`
};

}  // namespace qv
