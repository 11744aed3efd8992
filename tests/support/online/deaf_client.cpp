/*
 * Connects with bare ENet, greets the server, asks to join the room and services the host until an
 * actor number arrives. After the constructor the host is never serviced again: Say only queues a
 * packet and flushes it, so whatever the server sends stays unread.
 */
#include "tests/support/online/deaf_client.h"

#include <enet/enet.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/online/wire_client.h"

namespace qv {
namespace {

constexpr uint32_t kPatienceMs = 3'600'000;  // its own, so that it never gives up

}  // namespace

DeafClient::DeafClient(int port, const std::string& room) : host(enet_host_create(nullptr, 1, 2, 0, 0)) {
  const ENetAddress address{htonl(INADDR_LOOPBACK), uint16_t(port)};
  server = enet_host_connect(host, &address, 2, 0);
  enet_peer_timeout(server, 0, kPatienceMs, kPatienceMs);
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::duration<float>(kTestPatience);
  for (ENetEvent event; actor == 0;) {
    if (std::chrono::steady_clock::now() > giveUpAt) throw std::runtime_error("The deaf client found no room");
    // Waits up to 10 ms. Neither silence nor an error ends the loop; the deadline above does.
    if (enet_host_service(host, &event, 10) <= 0) continue;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      Say(wire::Hello{.appId = "app"});
      Say(wire::Enter{.way = wire::Enter::Way::Join, .name = room});
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const auto notice = wire::DecodeNotice({event.packet->data, event.packet->dataLength});
      // A notice that cannot be decoded or is of another kind leaves the actor at 0, and the loop
      // goes on.
      if (const auto* entered = notice ? std::get_if<wire::Entered>(&*notice) : nullptr) actor = entered->actor;
      enet_packet_destroy(event.packet);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      throw std::runtime_error("The deaf client was turned away");
    }
  }
  enet_host_flush(host);  // what it has taken in so far is acknowledged, and nothing more
}

// Destroying the host sends no farewell, so the server is not told that this client has gone.
DeafClient::~DeafClient() { enet_host_destroy(host); }

void DeafClient::Say(const wire::Request& request) {
  const wire::Bytes bytes = wire::Encode(request);
  enet_peer_send(server, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  enet_host_flush(host);  // which sends, and never reads
}

}  // namespace qv
