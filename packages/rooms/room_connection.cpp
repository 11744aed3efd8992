/*
 * Carries a client's talk with one room server, from address look-ups to the first failure. Poll
 * runs Pump, which calls the candidates and lets the transport call back into OnConnected,
 * OnMessage and OnDisconnected; these fill the inbox, the clock and the failure. Send only encodes
 * into the outbox, and Flush passes that on once a server is chosen. A failure is final: after it
 * nothing more is sent or polled.
 */
#include "packages/rooms/room_connection.h"

#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/store/config.h"
#include "engine/web/network.h"
#include "packages/rooms/room_client.h"

namespace qv {
namespace {

constexpr double kPingInterval = 1;  // seconds
constexpr size_t kClockSamples = 8;
constexpr size_t kMaxInboxBytes = 16 << 20;

std::optional<wire::Address> Resolve(const std::string& address) {
  // Without a colon, substr(0, npos) keeps the whole text as the host. A port that does not parse
  // gives no address, rather than the default port.
  const size_t colon = address.rfind(':');
  const auto port = colon == std::string::npos ? wire::kDefaultPort : ParseInt(address.substr(colon + 1));
  return port ? wire::Address::Resolve(address.substr(0, colon), *port) : std::nullopt;
}

// A look-up cannot be cancelled, so nobody ever waits for its thread.
std::future<std::optional<wire::Address>> LookUp(std::string address) {
  std::packaged_task lookup([address = std::move(address)] { return Resolve(address); });
  // Unlike a future from std::async, this one does not block when destroyed, so a connection can
  // go away in the middle of a look-up.
  auto result = lookup.get_future();
  std::thread(std::move(lookup)).detach();
  return result;
}

std::string CommonServer() {
  const auto configured = Config::Get("rooms.server").As<std::string>();
  return configured.empty() ? fmt::format("127.0.0.1:{}", Network().provideLocalServer().rooms) : configured;
}

}  // namespace

std::vector<RegionServer> ServersFor(std::string_view region) {
  const bool best = region == RoomClient::kBestRegion;
  std::vector<RegionServer> servers;
  for (const Json& entry : Config::Get("rooms.regions").Items()) {
    RegionServer server{entry["code"].As<std::string>(), entry["server"].As<std::string>()};
    if (best || server.region == region) servers.push_back(std::move(server));
  }
  // A region that the list does not name also ends up here, so the result is never empty.
  if (servers.empty()) servers.push_back({std::string(region), CommonServer()});
  return servers;
}

void ServerClock::AddSample(double askedAt, double answeredAt, Timestamp reading) {
  if (samples.size() == kClockSamples) samples.pop_back();
  // The reading is taken to belong to the middle of the round trip: asked at 10.00 and answered at
  // 10.08, it counts as taken at 10.04.
  samples.push_front({answeredAt - askedAt, (askedAt + answeredAt) / 2, reading});
  // Picked afresh each time, since the last best may just have dropped out. Of equal round trips
  // the newest wins.
  best = std::ranges::min(samples, {}, &Sample::roundTrip);
}

Timestamp ServerClock::At(double localSeconds) const {
  return Later(best.reading, std::llround((localSeconds - best.takenAt) * 1000));
}

RoomConnection::RoomConnection(wire::Hello hello, std::vector<RegionServer> servers)
    : hello(std::move(hello)), timeout(Config::Get("rooms.timeout").As<float>()) {
  transport = wire::Transport::Open({.maxPeers = int(servers.size())});
  // The failure also keeps Poll and Flush away from the null transport.
  if (!transport) Fail(DisconnectCause::Exception);
  for (RegionServer& each : servers) candidates.push_back({std::move(each.region), LookUp(std::move(each.address))});
}

Timestamp RoomConnection::ServerNow() const { return clock.At(Clock::RealNow()); }

void RoomConnection::Fail(DisconnectCause cause) {
  if (!failure) failure = cause;
}

bool RoomConnection::Send(const wire::Request& request) {
  Outgoing outgoing{wire::Encode(request), wire::DeliveryOf(request)};
  // Decoding the bytes again checks total size, name lengths and item counts in one go.
  if (!wire::DecodeRequest(outgoing.bytes)) {
    Log::Warning("[Rooms] A message of {} bytes is beyond the limits, and was not sent.", outgoing.bytes.size());
    return false;
  }
  if (!failure) outbox.push_back(std::move(outgoing));
  return true;
}

void RoomConnection::Flush() {
  if (!server || failure || outbox.empty()) return;
  for (const Outgoing& outgoing : outbox) transport->Send(*server, outgoing.bytes, outgoing.delivery);
  outbox.clear();
  transport->Flush();
}

void RoomConnection::Poll() {
  if (failure) return;
  // Taking notices out does not lower the count; it starts again only when a Poll finds the inbox
  // empty.
  if (inbox.empty()) inboxBytes = 0;
  if (Network().waitsForReplies) return Settle();
  Pump();
  // While a connection or an answer is awaited no ping goes out, so there is one under way at
  // most.
  if (!awaitingSince && Clock::RealNow() - pingedAt >= kPingInterval) SendPing();
}

// The answer to a ping comes behind all that the server had to say. A server on the real clock cannot follow virtual
// time, so then the frames keep to real time.
void RoomConnection::Settle() {
  if (welcome && !welcome->clockIsDriven) {
    const std::chrono::duration<float> frame(Clock::RealDelta());
    // A late frame is not made up for by shorter ones: due at 116 ms but reached at 150 ms, the
    // next is counted from 150.
    frameDueAt = std::max(frameDueAt + std::chrono::duration_cast<RealClock::duration>(frame), RealClock::now());
    std::this_thread::sleep_until(frameDueAt);
  }
  if (!awaitingSince) SendPing();
  // A finished look-up does not wake the transport, hence the short waits until there is a server.
  // The timeout in Pump ends the loop if no answer comes.
  for (Pump(); awaitingSince && !failure; Pump()) transport->Wait(std::chrono::milliseconds(server ? 20 : 1));
}

void RoomConnection::Pump() {
  if (!server) CallCandidates();
  transport->Poll(*this);
  if (awaitingSince && RealClock::now() - *awaitingSince > timeout) Fail(DisconnectCause::ClientTimeout);
}

void RoomConnection::CallCandidates() {
  for (Candidate& each : candidates) {
    // The get below leaves the future invalid, so each look-up leads to one call at most.
    if (!each.lookup.valid() || each.lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    if (const auto address = each.lookup.get()) each.peer = transport->Connect(*address);
  }
  if (std::ranges::none_of(candidates, [](const Candidate& each) { return each.lookup.valid() || each.peer; })) {
    Fail(DisconnectCause::NameResolutionFailed);
  }
}

void RoomConnection::SendPing() {
  // The steady clock measures the timeout; pingedAt is on the clock that ServerNow reads, for the
  // sample.
  awaitingSince = RealClock::now();
  pingedAt = Clock::RealNow();
  Send(wire::Ping{++pingSerial});
  Flush();
}

void RoomConnection::OnConnected(wire::PeerId peer) {
  server = peer;
  for (const Candidate& each : candidates) {
    if (each.peer == peer) {
      region = each.region;
    } else if (each.peer) {
      transport->Disconnect(*each.peer, DisconnectCause::ByClient);
    }
  }
  candidates.clear();
  Send(hello);
  // This also flushes, so the hello leaves together with the first ping, whose serial is 1.
  SendPing();
}

void RoomConnection::OnMessage(wire::PeerId peer, std::span<const uint8_t> message) {
  if (peer != server || failure) return;
  if (auto notice = wire::DecodeNotice(message)) {
    Take(std::move(*notice), message.size());
  } else {
    Fail(DisconnectCause::Exception);
  }
}

// The welcome is held back until the clock is known.
void RoomConnection::Take(wire::Notice notice, size_t bytes) {
  if (const auto* greeting = std::get_if<wire::Welcome>(&notice)) {
    welcome = *greeting;
  } else if (const auto* pong = std::get_if<wire::Pong>(&notice)) {
    // An answer to an older ping would pair its reading with the wrong pingedAt.
    if (pong->serial != pingSerial || !awaitingSince || !welcome) return;
    awaitingSince.reset();
    clock.AddSample(pingedAt, Clock::RealNow(), pong->now);
    playersOnline = std::max(pong->playersOnline, 0);
    if (pingSerial == 1) inbox.push_back(*welcome);
  } else if (wantsStreams || !wire::StreamIn(notice)) {
    inbox.push_back(std::move(notice));
    // The fixed size is added so that a flood of tiny notices counts too.
    inboxBytes += bytes + sizeof(wire::Notice);
    if (inboxBytes > kMaxInboxBytes) Fail(DisconnectCause::Exception);
  }
}

void RoomConnection::OnDisconnected(wire::PeerId peer, DisconnectCause cause) {
  std::erase_if(candidates, [&](const Candidate& each) { return each.peer == peer; });
  // Before a server is chosen, losing one candidate matters only if no other is left; those still
  // being looked up count as left.
  if (server ? peer == *server : candidates.empty()) Fail(cause);
}

}  // namespace qv
