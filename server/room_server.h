#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "packages/rooms/wire/transport.h"
#include "server/room_service.h"

namespace qv {

// The room service on a UDP port, served by a thread of its own for as long as this exists.
class RoomServer final : private ClientLinks, private wire::Transport::Listener {
 public:
  static constexpr int kMostClients = wire::Transport::kMostPeers;

  struct Options {
    wire::Address address = wire::Address::Loopback(0);  // port 0: the system picks one
    int maxClients = kMostClients;
    int maxClientsPerAddress = 64;  // enough for a household or a school behind one address
    float timeout = 7;              // seconds of silence, or of owing an acknowledgement, on the server's clock

    // With a value the clock starts there and moves only by AdvanceClock, for games that run in virtual time.
    std::optional<Timestamp> drivenClock;
  };

  // Empty when it cannot listen there.
  static std::unique_ptr<RoomServer> Start(const Options& options);

  ~RoomServer();

  int Port() const { return port; }

  void AdvanceClock(double seconds) { drivenMicroseconds += std::llround(seconds * 1e6); }

 private:
  RoomServer(std::unique_ptr<wire::Transport> transport, const Options& options);

  void Serve();
  int64_t Milliseconds() const;

  void Send(ClientId client, std::span<const uint8_t> message, wire::Delivery delivery, wire::Backlog backlog) override;
  void Drop(ClientId client) override;
  void OnConnected(wire::PeerId peer) override;
  void OnMessage(wire::PeerId peer, std::span<const uint8_t> message) override;
  void OnDisconnected(wire::PeerId peer, DisconnectCause) override;

  const std::unique_ptr<wire::Transport> transport;
  const int port = transport->Port();
  const int64_t timeoutMs;
  const std::optional<Timestamp> drivenClock;
  const std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
  std::atomic<int64_t> drivenMicroseconds = 0;
  std::atomic<bool> stopping = false;
  RoomService service{*this, drivenClock.has_value()};
  std::thread thread{[this] { Serve(); }};
};

}  // namespace qv
