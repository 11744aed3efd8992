#pragma once

#include <atomic>
#include <map>
#include <thread>

#include "packages/rooms/wire/transport.h"
#include "tests/support/online/lossy_relay.h"

namespace qv {

// A poor network in virtual time, between clients and a server whose clock is driven. It holds each message for the
// delay; a lost stream is gone, and any other lost message comes a round trip late and holds up those behind it.
// Greetings and pings pass at once, for it is by them that frames keep in step.
class LaggingLink final : private wire::Transport::Listener {
 public:
  LaggingLink(int serverPort, Impairment impairment);

  int Port() const { return port; }

  void AdvanceClock(double seconds) { now = now + seconds; }

 private:
  struct Held {
    wire::Bytes message;
    wire::Delivery delivery;
  };

  // The way to one peer, client or server.
  struct Lane {
    wire::PeerId otherEnd;
    bool leadsToServer;
    bool open;
    RandomStream chance;
    double lastReliableDue = 0;
    std::multimap<double, Held> held;  // by when they are due
  };

  void Relay(const std::stop_token& stop);
  void Release(wire::PeerId peer, Lane& lane);
  double DueTime(Lane& lane) const;

  void OnConnected(wire::PeerId peer) override;
  void OnMessage(wire::PeerId peer, std::span<const uint8_t> message) override;
  void OnDisconnected(wire::PeerId peer, DisconnectCause cause) override;

  const int serverPort;
  const Impairment impairment;
  const std::unique_ptr<wire::Transport> transport;
  const int port = transport->Port();
  std::map<wire::PeerId, Lane> lanes;
  std::atomic<double> now = 0;  // seconds
  std::jthread thread{[this](const std::stop_token& stop) { Relay(stop); }};
};

}  // namespace qv
