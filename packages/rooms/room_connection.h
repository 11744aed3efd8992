#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "packages/rooms/wire/transport.h"

namespace qv {

struct RegionServer {
  std::string region;
  std::string address;  // "host" or "host:port"
};

// From the configuration: that region's server, or for the best region all of them. Failing that, the common one.
std::vector<RegionServer> ServersFor(std::string_view region);

// The server's clock, as told by the quickest of its recent answers.
class ServerClock {
 public:
  void AddSample(double askedAt, double answeredAt, Timestamp reading);  // local seconds
  Timestamp At(double localSeconds) const;

 private:
  struct Sample {
    double roundTrip = 0;
    double takenAt = 0;
    Timestamp reading = 0;
  };

  std::deque<Sample> samples;  // newest first
  Sample best;
};

// One connection, from looking up its server to its end. Of several servers it takes the first to answer. It keeps the
// clock and the count of players itself, and leaves all else in the inbox.
class RoomConnection final : private wire::Transport::Listener {
 public:
  std::deque<wire::Notice> inbox;
  bool wantsStreams = true;

  RoomConnection(wire::Hello hello, std::vector<RegionServer> servers);

  // It waits for the next Flush. False for a request beyond the limits, which the server would punish.
  bool Send(const wire::Request& request);
  void Flush();
  void Poll();
  void Fail(DisconnectCause cause);

  std::optional<DisconnectCause> Failure() const { return failure; }

  const std::string& Region() const { return region; }

  int PlayersOnline() const { return playersOnline; }

  Timestamp ServerNow() const;

 private:
  using RealClock = std::chrono::steady_clock;

  struct Candidate {
    std::string region;
    std::future<std::optional<wire::Address>> lookup;
    std::optional<wire::PeerId> peer;
  };

  struct Outgoing {
    wire::Bytes bytes;
    wire::Delivery delivery;
  };

  void Pump();
  void CallCandidates();
  void SendPing();
  void Settle();
  void Take(wire::Notice notice, size_t bytes);

  void OnConnected(wire::PeerId peer) override;
  void OnMessage(wire::PeerId peer, std::span<const uint8_t> message) override;
  void OnDisconnected(wire::PeerId peer, DisconnectCause cause) override;

  wire::Hello hello;
  std::chrono::duration<float> timeout;
  std::unique_ptr<wire::Transport> transport;
  std::vector<Candidate> candidates;
  std::optional<wire::PeerId> server;
  std::string region;
  std::optional<DisconnectCause> failure;
  std::vector<Outgoing> outbox;
  size_t inboxBytes = 0;  // taken in since it was last empty

  std::optional<RealClock::time_point> awaitingSince = RealClock::now();  // a connection, or the answer to a ping
  int pingSerial = 0;
  double pingedAt = 0;
  ServerClock clock;
  int playersOnline = 0;
  std::optional<wire::Welcome> welcome;
  RealClock::time_point frameDueAt;
};

}  // namespace qv
