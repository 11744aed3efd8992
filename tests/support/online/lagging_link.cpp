/*
 * Relays messages between clients and a server, holding each until the virtual clock passes its
 * due time. Every client gets a server connection of its own, and the two peers are joined by a
 * pair of lanes that name each other. The relay thread alone touches the lanes: polling files
 * messages into them through the callbacks, and Release sends what is due. Tests reach that thread
 * only through the atomic clock.
 */
#include "tests/support/online/lagging_link.h"

namespace qv {
namespace {

constexpr int kMaxPeers = 64;

struct Kind {
  bool keepsStep;
  wire::Delivery delivery;
};

template <class Greeting, class Beat, class Message>
Kind KindOf(const std::optional<Message>& message) {
  // Calling value() throws if the message could not be decoded, so the plain dereferences after it
  // have something to read.
  return {std::holds_alternative<Greeting>(message.value()) || std::holds_alternative<Beat>(*message),
          wire::DeliveryOf(*message)};
}

}  // namespace

LaggingLink::LaggingLink(int serverPort, Impairment impairment)
    : serverPort(serverPort),
      impairment(impairment),
      transport(wire::Transport::Open({wire::Address::Loopback(0), kMaxPeers})) {}

void LaggingLink::Relay(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    transport->Poll(*this);
    for (auto& [peer, lane] : lanes) Release(peer, lane);
    transport->Flush();
    transport->Wait(std::chrono::milliseconds(10));
  }
}

void LaggingLink::Release(wire::PeerId peer, Lane& lane) {
  // Messages due at the same time leave in the order they came, as a multimap keeps equal keys in
  // order of insertion. A lane whose peer has not connected yet keeps everything.
  while (lane.open && !lane.held.empty() && lane.held.begin()->first <= now) {
    const auto next = lane.held.extract(lane.held.begin());
    transport->Send(peer, next.mapped().message, next.mapped().delivery);
  }
}

// Of a message that is sent until it gets through.
double LaggingLink::DueTime(Lane& lane) const {
  const double delay = std::chrono::duration<double>(impairment.delay).count();
  // Each loss costs a round trip: with a delay of 0.15 seconds and two losses, the message is due
  // 0.15 + 0.3 + 0.3 = 0.75 seconds from now.
  double due = now + delay;
  while (lane.chance.Chance(impairment.loss)) due += 2 * delay;
  // Never earlier than the reliable message before it, so a lucky one cannot overtake.
  return lane.lastReliableDue = std::max(lane.lastReliableDue, due);
}

void LaggingLink::OnConnected(wire::PeerId peer) {
  // A peer already known is the server end of a link begun below, whose connection has now come
  // up.
  if (const auto known = lanes.find(peer); known != lanes.end()) {
    known->second.open = true;
    return;
  }
  const wire::PeerId server = transport->Connect(wire::Address::Loopback(serverPort)).value();
  lanes.emplace(peer, Lane{.otherEnd = server, .leadsToServer = false, .open = true, .chance = RandomStream(peer)});
  lanes.emplace(server, Lane{.otherEnd = peer, .leadsToServer = true, .open = false, .chance = RandomStream(server)});
}

void LaggingLink::OnMessage(wire::PeerId peer, std::span<const uint8_t> message) {
  // The message goes into the lane of the peer it is bound for, not of the one it came from.
  Lane& lane = lanes.at(lanes.at(peer).otherEnd);
  const Kind kind = lane.leadsToServer ? KindOf<wire::Hello, wire::Ping>(wire::DecodeRequest(message))
                                       : KindOf<wire::Welcome, wire::Pong>(wire::DecodeNotice(message));
  Held held{{message.begin(), message.end()}, kind.delivery};
  if (kind.keepsStep) {
    lane.held.emplace(now, std::move(held));
  } else if (kind.delivery == wire::Delivery::Reliable) {
    lane.held.emplace(DueTime(lane), std::move(held));
  } else if (!lane.chance.Chance(impairment.loss)) {
    lane.held.emplace(now + std::chrono::duration<double>(impairment.delay).count(), std::move(held));
  }
}

void LaggingLink::OnDisconnected(wire::PeerId peer, DisconnectCause cause) {
  const wire::PeerId otherEnd = lanes.at(peer).otherEnd;
  transport->Disconnect(otherEnd, cause);
  lanes.erase(otherEnd);
  lanes.erase(peer);
}

}  // namespace qv
