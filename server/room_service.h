#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "server/hosted_room.h"

namespace qv {

// All the clients and rooms of one server. It knows no sockets and no clock but the one it is told.
class RoomService {
 public:
  RoomService(ClientLinks& links, bool clockIsDriven) : links(links), clockIsDriven(clockIsDriven) {}

  void SetTime(int64_t milliseconds) { now = milliseconds; }

  int ClientCount() const { return int(clients.size()); }

  void Connect(ClientId id, std::string_view address);

  // A client that breaks the protocol is dropped.
  void Receive(ClientId id, std::span<const uint8_t> message);
  void Disconnect(ClientId id, DisconnectCause cause);

  // Cheap enough to call all the time.
  void DropSilentClients(int64_t timeoutMs);

 private:
  // Those who can meet: the clients of one application and game version.
  struct Realm {
    int clients = 0;
    std::map<std::string, HostedRoom> rooms;
  };

  using Realms = std::map<std::pair<std::string, std::string>, Realm>;

  struct Client {
    ClientId id;
    int number;         // as the log names it: never given twice in a run
    int64_t allowance;  // bytes that it may send now
    int64_t heardAt;
    std::optional<Realms::iterator> realm;
    HostedRoom* room = nullptr;
    int actor = 0;

    Realm& Home() const { return (*realm)->second; }
  };

  bool Charge(Client& client, size_t bytes) const;
  std::string Describe(const Client& client) const;
  void Forget(Client& client, HostedRoom::Departure departure);
  void LeaveRoom(Client& client, HostedRoom::Departure departure);
  std::variant<HostedRoom*, RoomError> RoomFor(Realm& realm, const wire::Enter& request);

  // Each is false for a breach of the protocol.
  bool Handle(Client& client, const wire::Hello& hello);
  bool Handle(Client& client, const wire::Ping& ping);
  bool Handle(Client& client, const wire::Enter& request);
  bool Handle(Client& client, const wire::Leave&);
  bool Handle(Client& client, wire::Action& action);

  ClientLinks& links;
  bool clockIsDriven;
  int64_t now = 0;
  int lastNumber = 0;
  std::optional<int64_t> sweptAt;
  Realms realms;
  std::unordered_map<ClientId, Client> clients;
};

}  // namespace qv
