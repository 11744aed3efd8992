#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "packages/rooms/wire/transport.h"

namespace qv {

// Connections that say hello and nothing more, made all at once, and one honest player among them who pings ten times
// a second.
class SilentCrowd final : private wire::Transport::Listener {
 public:
  using Seconds = std::chrono::duration<double>;

  struct RoundTrips {
    int pings = 0;
    std::vector<float> answered;  // milliseconds, rising

    // The round trip that this share of the pings kept within; infinite if too many went unanswered.
    float Percentile(double share) const;
  };

  struct Report {
    RoundTrips connecting;  // while the crowd came in
    RoundTrips connected;   // for the given time after that
  };

  // Returns with the honest player connected. Throws if that takes longer than `patience`.
  SilentCrowd(wire::Address server, int connections, Seconds patience);

  // Throws if the crowd takes longer than `patience` to come in, or a connection ends.
  Report Measure(Seconds duration);

 private:
  using Stopwatch = std::chrono::steady_clock;

  // The honest player: a connection of its own, and the time that each of its pings left.
  class Pinger final : private wire::Transport::Listener {
   public:
    explicit Pinger(wire::Address server);

    bool IsConnected() const { return connected; }

    void PingWhenDue();
    void Exchange();

    void StartAnotherStretch() { stretches.emplace_back(); }

    // Each stretch's pings, and their answers however late.
    std::vector<RoundTrips> Take();

   private:
    void OnConnected(wire::PeerId peer) override;
    void OnMessage(wire::PeerId peer, std::span<const uint8_t> message) override;
    void OnDisconnected(wire::PeerId peer, DisconnectCause cause) override;

    const std::unique_ptr<wire::Transport> transport;
    const wire::PeerId server;
    bool connected = false;
    Stopwatch::time_point nextPingAt;

    struct Sent {
      Stopwatch::time_point at;
      size_t stretch;
    };

    std::vector<Sent> sent;  // by serial
    std::vector<RoundTrips> stretches{1};
  };

  void Exchange(bool pinging);

  void OnConnected(wire::PeerId peer) override;

  void OnMessage(wire::PeerId, std::span<const uint8_t>) override {}

  void OnDisconnected(wire::PeerId peer, DisconnectCause cause) override;

  const wire::Address server;
  const int connections;
  const Seconds patience;
  const std::unique_ptr<wire::Transport> transport;
  Pinger pinger;
  int connected = 0;
};

}  // namespace qv
