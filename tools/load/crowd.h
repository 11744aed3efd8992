#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "packages/rooms/wire/transport.h"

namespace qv {

// Many players on one thread. Each has a connection of its own, finds a room, and streams a car as the game does.
class Crowd final : private wire::Transport::Listener {
 public:
  using Seconds = std::chrono::duration<double>;

  struct Options {
    int players = 2000;
    int roomSize = 4;
    int rate = 10;  // streams a second from each player
  };

  struct Report {
    size_t expected = 0;        // deliveries, had none been lost
    std::vector<float> delays;  // milliseconds from writer to reader, rising

    // The delay that this share of the expected deliveries kept within; infinite if too many were lost.
    float Percentile(double share) const;
  };

  // Returns once everyone is seated. Throws if that takes longer than `patience`, or a connection ends.
  Crowd(wire::Address server, const Options& options, Seconds patience);

  Report Drive(Seconds duration);

 private:
  using Stopwatch = std::chrono::steady_clock;

  struct Player {
    int view = 0;  // of its car, once it is seated
    int neighbours = 0;
  };

  int Microseconds() const;
  void Send(wire::PeerId peer, const wire::Request& request);
  void SendCar(wire::PeerId peer);
  void Exchange();

  void OnConnected(wire::PeerId peer) override;
  void OnMessage(wire::PeerId peer, std::span<const uint8_t> message) override;
  void OnDisconnected(wire::PeerId peer, DisconnectCause cause) override;

  const Options options;
  const Stopwatch::time_point startedAt = Stopwatch::now();
  const std::unique_ptr<wire::Transport> transport;
  std::vector<Player> players;  // by peer
  int seated = 0;
  Report report;
};

}  // namespace qv
