/*
 * Makes many connections to a server at once, leaves them silent after their hello, and meanwhile
 * times the pings of one more connection. Everything runs on the caller's thread: each turn of
 * Measure's loops polls the silent transport and then the pinger's, whose wait of a millisecond
 * paces the loop. The constructor connects the pinger first, so its pings can begin as soon as the
 * crowd starts to come in. A connection that ends is reported by throwing from the listener
 * callback.
 */
#include "tools/load/silent_crowd.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

namespace qv {
namespace {

constexpr auto kPingInterval = std::chrono::milliseconds(100);
constexpr auto kLateAnswers = std::chrono::seconds(1);  // awaited once the pinging stops
const wire::Hello kHello{.appId = "load", .gameVersion = "1"};

}  // namespace

// Nearest rank, counted over the pings sent and not over the answers. With 200 pings and 190
// answers, a share of 0.5 reads answered[99], while 0.99 asks for a rank beyond 190 and gives
// infinity. No pings give rank 0, and infinity too. The answers must have been sorted, which Take
// does.
float SilentCrowd::RoundTrips::Percentile(double share) const {
  const auto rank = size_t(std::ceil(share * double(pings)));
  return rank >= 1 && rank <= answered.size() ? answered[rank - 1] : std::numeric_limits<float>::infinity();
}

SilentCrowd::SilentCrowd(wire::Address server, int connections, Seconds patience)
    : server(server),
      connections(connections),
      patience(patience),
      transport(wire::Transport::Open({wire::Address::Loopback(0), connections})),
      pinger(server) {
  if (!transport) throw std::runtime_error("There is no socket to be had");
  for (const auto startedAt = Stopwatch::now(); !pinger.IsConnected(); pinger.Exchange()) {
    if (Stopwatch::now() - startedAt > patience) throw std::runtime_error("The honest player could not connect");
  }
}

SilentCrowd::Report SilentCrowd::Measure(Seconds duration) {
  const auto startedAt = Stopwatch::now();
  for (int called = 0; called < connections; ++called) transport->Connect(server);
  while (connected < connections) {
    if (Stopwatch::now() - startedAt > patience) {
      throw std::runtime_error(fmt::format("Only {} of {} connections were made in time", connected, connections));
    }
    Exchange(true);
  }
  // Later pings count towards the second stretch, but a late answer to an earlier one still goes
  // to the first, because each sent ping remembers its stretch.
  pinger.StartAnotherStretch();
  for (const auto until = Stopwatch::now() + duration; Stopwatch::now() < until;) Exchange(true);
  for (const auto until = Stopwatch::now() + kLateAnswers; Stopwatch::now() < until;) Exchange(false);
  const std::vector<RoundTrips> stretches = pinger.Take();
  return {stretches.at(0), stretches.at(1)};
}

void SilentCrowd::Exchange(bool pinging) {
  transport->Poll(*this);
  if (pinging) pinger.PingWhenDue();
  pinger.Exchange();
}

void SilentCrowd::OnConnected(wire::PeerId peer) {
  transport->Send(peer, wire::Encode(kHello), wire::Delivery::Reliable);
  ++connected;
}

void SilentCrowd::OnDisconnected(wire::PeerId peer, DisconnectCause cause) {
  throw std::runtime_error(fmt::format("Silent connection {} ended with cause {}", peer, int(cause)));
}

// In the initializers, server is the address passed in, while the member of that name becomes the
// peer. The transport has to stay declared before that member, as members are initialized in order
// of declaration.
SilentCrowd::Pinger::Pinger(wire::Address server)
    : transport(wire::Transport::Open({})), server(transport->Connect(server).value()) {}

void SilentCrowd::Pinger::PingWhenDue() {
  if (!connected || Stopwatch::now() < nextPingAt) return;
  // Counted from now and not from the time that was due, so a delayed loop is not followed by a
  // burst of pings.
  nextPingAt = Stopwatch::now() + kPingInterval;
  // The serial is the index that this ping is about to get in sent, so it has to be taken before
  // the push.
  transport->Send(server, wire::Encode(wire::Ping{int(sent.size())}), wire::Delivery::Reliable);
  transport->Flush();
  sent.push_back({Stopwatch::now(), stretches.size() - 1});
  ++stretches.back().pings;
}

void SilentCrowd::Pinger::Exchange() {
  transport->Poll(*this);
  transport->Wait(std::chrono::milliseconds(1));
}

std::vector<SilentCrowd::RoundTrips> SilentCrowd::Pinger::Take() {
  for (RoundTrips& stretch : stretches) std::ranges::sort(stretch.answered);
  // One empty stretch stays behind, since PingWhenDue counts into the last one.
  return std::exchange(stretches, std::vector<RoundTrips>(1));
}

void SilentCrowd::Pinger::OnConnected(wire::PeerId) {
  transport->Send(server, wire::Encode(kHello), wire::Delivery::Reliable);
  connected = true;
}

void SilentCrowd::Pinger::OnMessage(wire::PeerId, std::span<const uint8_t> message) {
  const auto notice = wire::DecodeNotice(message);
  const auto* pong = notice ? std::get_if<wire::Pong>(&*notice) : nullptr;
  if (!pong || pong->serial < 0 || size_t(pong->serial) >= sent.size()) return;
  const Sent& ping = sent[pong->serial];
  const std::chrono::duration<float, std::milli> roundTrip = Stopwatch::now() - ping.at;
  stretches.at(ping.stretch).answered.push_back(roundTrip.count());
}

void SilentCrowd::Pinger::OnDisconnected(wire::PeerId, DisconnectCause cause) {
  throw std::runtime_error(fmt::format("The honest player's connection ended with cause {}", int(cause)));
}

}  // namespace qv
