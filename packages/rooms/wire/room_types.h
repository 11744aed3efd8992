#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "packages/rooms/wire/value.h"

namespace qv {

// The server's clock, in milliseconds. It wraps, so only the difference of two readings means anything.
using Timestamp = int32_t;

constexpr int MillisecondsBetween(Timestamp from, Timestamp to) { return int32_t(uint32_t(to) - uint32_t(from)); }

constexpr Timestamp Later(Timestamp time, int64_t milliseconds) { return Timestamp(time + milliseconds); }

// Players see the numbers.
enum class DisconnectCause {
  NameResolutionFailed = 2,
  Exception = 4,  // no socket, or a server that talks nonsense
  ClientTimeout = 8,
  ByServerLogic = 9,
  ByServerWithoutReason = 10,
  ByClient = 11,
};

enum class RoomError { NameTaken = 1, NoSuchRoom, RoomFull, RoomClosed, NoSeatToReturnTo, Last = NoSeatToReturnTo };

std::string_view Describe(RoomError error);

struct RoomOptions {
  int maxPlayers = 4;
  bool visible = true;  // to matchmaking; any room can be joined by its name
  bool open = true;
  Properties properties;
  std::vector<std::string> lobbyKeys;  // the properties that a filter can see
};

// Who hears a remote call. A buffered one is also heard by those who join later, for as long as its object exists. It
// is for calls that set a state: of identical calls only the latest is kept.
enum class CallTarget { All, Others, OthersBuffered, Last = OthersBuffered };

enum class Ownership { Player, Room, Last = Room };

namespace RoomLimits {

inline constexpr size_t kRequestBytes = 16 << 10;
inline constexpr size_t kNoticeBytes = 1 << 20;
inline constexpr size_t kNameBytes = 128;  // of a room, a player, a key, a call, a template
inline constexpr size_t kItems = 256;      // in a list or a table
inline constexpr size_t kPropertyBytes = 8 << 10;
inline constexpr size_t kBufferedArgumentBytes = 256;
inline constexpr size_t kBufferedCalls = 128;      // for each player
inline constexpr size_t kBufferedBytes = 8 << 10;  // of their names and arguments, for each player
inline constexpr int kPlayers = 32;
inline constexpr int kActorNumber = 2'000'000;
inline constexpr int kPlayerObjects = 16;
inline constexpr int kRoomObjects = 256;
inline constexpr int kViewIdsPerActor = 1000;  // actor 7 numbers what it makes 7000 to 7999

}  // namespace RoomLimits

}  // namespace qv
