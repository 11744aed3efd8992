#pragma once

#include <optional>
#include <vector>

#include "packages/rooms/wire/transport.h"

namespace qv {

inline constexpr float kTestPatience = 600;  // seconds on the real clock: no machine is that slow

// A client that says whatever it is told to, sound or not, and keeps all that it hears.
class WireClient final : private wire::Transport::Listener {
 public:
  std::vector<wire::Notice> heard;
  std::optional<DisconnectCause> ended;
  int actor = 0;

  // Returns connected, and having said that hello, if any. It speaks from `from`, or else from 127.0.0.1.
  explicit WireClient(int port, const std::optional<wire::Hello>& hello = wire::Hello{.appId = "app"},
                      std::optional<wire::Address> from = {});

  // These return once the server has dealt with it, and all that it had to say by then has been heard.
  void Say(const wire::Request& request);
  void SayBytes(const wire::Bytes& message);
  void Enter(wire::Enter::Way way, std::string name, RoomOptions options = {});
  void Listen();

  int View(int serial) const { return actor * RoomLimits::kViewIdsPerActor + serial; }

  // The actions relayed to it since it was last asked.
  std::vector<wire::Relayed> TakeRelayed();

 private:
  void Await(const bool& done);

  void OnConnected(wire::PeerId) override { connected = true; }

  void OnMessage(wire::PeerId, std::span<const uint8_t> message) override;

  void OnDisconnected(wire::PeerId, DisconnectCause cause) override { ended = cause; }

  const std::unique_ptr<wire::Transport> transport;
  wire::PeerId server;
  bool connected = false;
  bool answered = false;
};

}  // namespace qv
