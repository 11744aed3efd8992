#pragma once

#include <string>

#include "packages/rooms/wire/messages.h"

struct _ENetHost;
struct _ENetPeer;

namespace qv {

// A client that enters a room and goes on speaking, but from then on never reads, and so acknowledges nothing that it
// is sent. It speaks ENet itself, for our transport would never behave so.
class DeafClient {
 public:
  // Returns in the room.
  DeafClient(int port, const std::string& room);
  DeafClient(const DeafClient&) = delete;
  ~DeafClient();

  int Actor() const { return actor; }

  void Say(const wire::Request& request);

 private:
  _ENetHost* host;
  _ENetPeer* server;
  int actor = 0;
};

}  // namespace qv
