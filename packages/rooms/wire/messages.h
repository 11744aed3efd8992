#pragma once

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "packages/rooms/wire/room_types.h"

// What client and server say to each other. docs/protocol.md tells what each message means.
namespace qv::wire {

inline constexpr int kProtocolVersion = 1;
inline constexpr int kDefaultPort = 27460;

using Bytes = std::vector<uint8_t>;

// A message's fields, in their order on the wire.
#define WIRE_FIELDS(...)                          \
  auto Fields() { return std::tie(__VA_ARGS__); } \
  auto Fields() const { return std::tie(__VA_ARGS__); }

// ---- From a client

struct Hello {
  int protocol = kProtocolVersion;
  std::string appId;
  std::string gameVersion;
  WIRE_FIELDS(protocol, appId, gameVersion)
};

struct Ping {
  int serial = 0;
  WIRE_FIELDS(serial)
};

struct Enter {
  enum class Way { Create, Join, Rejoin, JoinRandomOrCreate, Last = JoinRandomOrCreate };

  Way way = Way::Join;
  std::string name;
  RoomOptions options;
  Properties filter;
  std::string ticket;
  std::string nickName;
  Properties playerProperties;
  WIRE_FIELDS(way, name, options.maxPlayers, options.visible, options.open, options.properties, options.lobbyKeys,
              filter, ticket, nickName, playerProperties)
};

struct Leave {
  WIRE_FIELDS()
};

// ---- From a client, and passed on to the room with its sender

struct SetRoom {
  Properties changes;
  WIRE_FIELDS(changes)
};

struct SetPlayer {
  std::string nickName;
  Properties changes;
  WIRE_FIELDS(nickName, changes)
};

struct Raise {
  int code = 0;
  WIRE_FIELDS(code)
};

struct Spawn {
  int view = 0;
  Ownership ownership = Ownership::Player;
  std::string path;
  RoomValue position;
  RoomValue rotation;
  WIRE_FIELDS(view, ownership, path, position, rotation)
};

struct Despawn {
  int view = 0;
  WIRE_FIELDS(view)
};

struct Call {
  int view = 0;
  CallTarget target = CallTarget::All;
  std::string name;
  RoomValue argument;
  WIRE_FIELDS(view, target, name, argument)
};

struct Stream {
  int view = 0;
  Timestamp writtenAt = 0;
  Bytes values;  // the server does not look inside
  WIRE_FIELDS(view, writtenAt, values)
};

struct Close {
  WIRE_FIELDS()
};

using Action = std::variant<SetRoom, SetPlayer, Raise, Spawn, Despawn, Call, Stream, Close>;

// ---- From the server

struct Welcome {
  bool clockIsDriven = false;  // by a test, and not by real time
  WIRE_FIELDS(clockIsDriven)
};

struct Pong {
  int serial = 0;
  Timestamp now = 0;
  int playersOnline = 0;
  WIRE_FIELDS(serial, now, playersOnline)
};

struct PlayerEntered {
  int actor = 0;
  std::string nickName;
  Properties properties;
  WIRE_FIELDS(actor, nickName, properties)
};

struct Entered {
  std::string name;
  int maxPlayers = 0;
  Properties properties;
  std::vector<PlayerEntered> players;
  int master = 0;
  int actor = 0;
  std::string ticket;
  WIRE_FIELDS(name, maxPlayers, properties, players, master, actor, ticket)
};

struct Refused {
  RoomError error = RoomError::NoSuchRoom;
  WIRE_FIELDS(error)
};

struct Left {
  WIRE_FIELDS()
};

struct PlayerLeft {
  int actor = 0;
  int master = 0;
  WIRE_FIELDS(actor, master)
};

struct Relayed {
  int sender = 0;
  Timestamp at = 0;
  Action action;
  WIRE_FIELDS(sender, at, action)
};

#undef WIRE_FIELDS

// A kind's place in its list is its number on the wire, so new kinds go last.
using Request = std::variant<Hello, Ping, Enter, Leave, Action>;
using Notice = std::variant<Welcome, Pong, Entered, Refused, Left, PlayerEntered, PlayerLeft, Relayed>;

enum class Delivery { Reliable, Latest };

// The stream that a message carries, if any.
inline const Stream* StreamIn(const Request& request) { return std::get_if<Stream>(std::get_if<Action>(&request)); }

inline const Stream* StreamIn(const Notice& notice) {
  const auto* relayed = std::get_if<Relayed>(&notice);
  return relayed ? std::get_if<Stream>(&relayed->action) : nullptr;
}

Delivery DeliveryOf(const auto& message) { return StreamIn(message) ? Delivery::Latest : Delivery::Reliable; }

Bytes Encode(const Request& request);
Bytes Encode(const Notice& notice);
Bytes EncodeValues(const std::vector<RoomValue>& values);

// Nothing, for bytes that are not exactly one such message within the limits.
std::optional<Request> DecodeRequest(std::span<const uint8_t> bytes);
std::optional<Notice> DecodeNotice(std::span<const uint8_t> bytes);
std::optional<std::vector<RoomValue>> DecodeValues(std::span<const uint8_t> bytes);

}  // namespace qv::wire
