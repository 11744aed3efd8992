/*
 * Turns what clients send into entries to rooms, actions there and replies, and keeps each
 * client's rate and place. Receive pays for a message, decodes it, checks its turn and passes it
 * to the Handle overload for its type; false from any of these drops the client. Time is whatever
 * SetTime last gave, so it must be set before the other calls. Clients hold a pointer to their
 * room and an iterator to their realm, which stay valid because map nodes do not move; Forget
 * therefore undoes room, realm and client in that order.
 */
#include "server/room_service.h"

#include <random>
#include <utility>

#include "engine/core/log.h"

namespace qv {
namespace {

using Way = wire::Enter::Way;
using Departure = HostedRoom::Departure;

// A client's rate. Each message counts for its size and a little more, as each of those who hear it holds it at about
// that cost; entering a room, which is answered at length, for much more. A burst is half of what may wait for one
// listener, so that no single sender can make an honest listener fall behind.
constexpr int64_t kBytesPerMillisecond = 512;
constexpr int64_t kBurstBytes = wire::Transport::kMostHeldBytes / 2;
constexpr size_t kMessageCost = 128;
constexpr size_t kEntryCost = 32 << 10;

constexpr int64_t kSweepIntervalMs = 250;

// Three 32-bit draws, each padded to eight hex digits, so the name is 24 characters long whatever
// is drawn.
std::string UnguessableName() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

}  // namespace

void RoomService::Connect(ClientId id, std::string_view address) {
  // A newcomer starts with a full burst and counts as heard from now, or the next sweep could take
  // it for silent.
  const Client& client = clients.emplace(id, Client{id, ++lastNumber, kBurstBytes, now}).first->second;
  Log::Info("[Server] Client {} connected from {}.", client.number, address);
}

void RoomService::Receive(ClientId id, std::span<const uint8_t> message) {
  const auto found = clients.find(id);
  if (found == clients.end()) return;
  Client& client = found->second;
  // Payment comes before decoding, so a message beyond the allowance costs no parsing. Either
  // failure leaves the request empty.
  auto request = Charge(client, message.size() + kMessageCost) ? wire::DecodeRequest(message) : std::nullopt;
  // A Hello is in turn only while the client has no realm, and anything else only once it has one.
  // This is what lets the other handlers call Home(), which dereferences the realm unchecked.
  const bool inTurn = request && std::holds_alternative<wire::Hello>(*request) != client.realm.has_value();
  if (inTurn && std::visit([&](auto& each) { return Handle(client, each); }, *request)) return;
  Log::Info("[Server] {} was dropped for {}.", Describe(client),
            client.allowance < 0 ? "flooding" : "breaking the protocol");
  // The client reference dangles after this, so the log line stands before it and the drop uses
  // the id parameter.
  Forget(client, Departure::Left);
  links.Drop(id);
}

void RoomService::Disconnect(ClientId id, DisconnectCause cause) {
  const auto found = clients.find(id);
  if (found == clients.end()) return;
  Client& client = found->second;
  if (cause == DisconnectCause::Exception) {
    Log::Info("[Server] {} was dropped for sending more than a request may hold.", Describe(client));
    return Forget(client, Departure::Left);
  }
  // The cause alters only the wording of the log here; in both cases the room is told that the
  // player was lost, not that they left.
  const bool wasLost = cause == DisconnectCause::ClientTimeout;
  Log::Info("[Server] {} {}.", Describe(client),
            wasLost ? "was lost: it stopped answering, or fell behind" : "disconnected");
  Forget(client, Departure::Lost);
}

void RoomService::DropSilentClients(int64_t timeoutMs) {
  // With sweptAt still empty the first call sweeps at once; later ones return early until 250 ms
  // have passed.
  if (sweptAt && now - *sweptAt < kSweepIntervalMs) return;
  sweptAt = now;
  for (auto next = clients.begin(); next != clients.end();) {
    // The iterator moves on before Forget erases this entry, which would otherwise invalidate it.
    Client& client = next++->second;
    if (now - client.heardAt <= timeoutMs) continue;
    Log::Info("[Server] {} fell silent.", Describe(client));
    links.Drop(client.id);
    Forget(client, Departure::Lost);
  }
}

bool RoomService::Charge(Client& client, size_t bytes) const {
  // Taking heardAt and setting it to now pays for each stretch of time once: 10 ms since the last
  // charge earn 5120 bytes, and a second charge at the same moment earns nothing.
  const int64_t earned = (now - std::exchange(client.heardAt, now)) * kBytesPerMillisecond;
  // The cap applies before the cost is taken, so a long silence never saves up more than one
  // burst. The result may be negative, which Receive reads as flooding.
  client.allowance = std::min(client.allowance + earned, kBurstBytes) - int64_t(bytes);
  return client.allowance >= 0;
}

// Names are the players' own, so they are quoted with their control characters escaped.
std::string RoomService::Describe(const Client& client) const {
  if (!client.room) return fmt::format("Client {}", client.number);
  return fmt::format("Client {} ({:?} in room {:?})", client.number, client.room->NickNameOf(client.actor),
                     client.room->Name());
}

void RoomService::Forget(Client& client, Departure departure) {
  LeaveRoom(client, departure);
  if (client.realm && --client.Home().clients == 0) realms.erase(*client.realm);
  // The key is copied because the original lies inside the entry being erased.
  clients.erase(ClientId(client.id));
}

void RoomService::LeaveRoom(Client& client, Departure departure) {
  // The client lets go of the room first, so a repeated call finds nothing to do and no pointer to
  // an erased room remains.
  HostedRoom* room = std::exchange(client.room, nullptr);
  if (!room) return;
  room->Remove(client.actor, departure, now);
  if (room->PlayerCount() > 0) return;
  Log::Info("[Server] Room {:?} closed.", room->Name());
  client.Home().rooms.erase(std::string(room->Name()));
}

std::variant<HostedRoom*, RoomError> RoomService::RoomFor(Realm& realm, const wire::Enter& request) {
  if (request.way == Way::Join || request.way == Way::Rejoin) {
    const auto found = realm.rooms.find(request.name);
    if (found == realm.rooms.end()) return RoomError::NoSuchRoom;
    return &found->second;
  }
  if (request.way == Way::JoinRandomOrCreate) {
    // Picks the matching room with the most players; of rooms with 2, 3 and 3 it takes the first
    // with 3, in order of name. With no match, control falls through to creating one.
    HostedRoom* fullest = nullptr;
    for (auto& [name, room] : realm.rooms) {
      if (room.Matches(request.filter) && (!fullest || room.PlayerCount() > fullest->PlayerCount())) fullest = &room;
    }
    if (fullest) return fullest;
  }
  const std::string name = request.name.empty() ? UnguessableName() : request.name;
  // An existing room of that name is left untouched and reported as taken.
  const auto [room, created] = realm.rooms.try_emplace(name, links, name, request.options);
  if (!created) return RoomError::NameTaken;
  Log::Info("[Server] Room {:?} opened.", name);
  return &room->second;
}

bool RoomService::Handle(Client& client, const wire::Hello& hello) {
  // Refused before the realm is set, so Forget has no count to take back.
  if (hello.protocol != wire::kProtocolVersion) return false;
  client.realm = realms.try_emplace({hello.appId, hello.gameVersion}).first;
  ++client.Home().clients;
  links.Tell(client.id, wire::Welcome{clockIsDriven});
  return true;
}

bool RoomService::Handle(Client& client, const wire::Ping& ping) {
  links.Tell(client.id, wire::Pong{ping.serial, Timestamp(now), client.Home().clients});
  return true;
}

bool RoomService::Handle(Client& client, const wire::Enter& request) {
  // The entry is charged on top of the message itself: a 100-byte request costs 228 + 32768 bytes,
  // about 64 ms of earnings. Failing any of these tests is a breach, whereas a RoomError below is
  // answered and the client stays.
  if (client.room || !HostedRoom::IsWithinLimits(request) || !Charge(client, kEntryCost)) return false;
  const auto chosen = RoomFor(client.Home(), request);
  HostedRoom* const* room = std::get_if<HostedRoom*>(&chosen);
  const auto seat = room ? (*room)->Admit(client.id, request, UnguessableName(), now) : std::get<RoomError>(chosen);
  if (const RoomError* error = std::get_if<RoomError>(&seat)) {
    links.Tell(client.id, wire::Refused{*error});
  } else {
    // Set only once a seat is given, and before the log line, since Describe reads both.
    client.room = *room;
    client.actor = std::get<int>(seat);
    Log::Info("[Server] {} entered as actor {}.", Describe(client), client.actor);
  }
  return true;
}

bool RoomService::Handle(Client& client, const wire::Leave&) {
  if (client.room) Log::Info("[Server] {} left the room.", Describe(client));
  LeaveRoom(client, Departure::Left);
  // Sent even to a client that was in no room, so each Leave is answered.
  links.Tell(client.id, wire::Left{});
  return true;
}

// Outside a room it is no breach: a stream may arrive after its writer's leave.
bool RoomService::Handle(Client& client, wire::Action& action) {
  return !client.room || client.room->Perform(client.actor, std::move(action), now);
}

}  // namespace qv
