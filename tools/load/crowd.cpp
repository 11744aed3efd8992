/*
 * Plays many clients from one thread and measures how long car updates take to reach the others in
 * a room. The constructor connects the players and returns once all have a seat; Drive then sends
 * at a fixed rate and hands back the report. All receiving happens inside Exchange, whose Poll
 * calls the On... methods, and these update the seats, neighbours and delays that the loops read.
 */
#include "tools/load/crowd.h"

#include <fmt/core.h>

#include <cstring>
#include <limits>
#include <utility>

namespace qv {
namespace {

constexpr size_t kCarStreamBytes = 215;  // what a car's fifty values come to
constexpr int kJoiningAtOnce = 64;
constexpr Crowd::Seconds kStragglerWait(0.5);
// Once all are seated, before the measuring: a crowd that came in at once leaves ENet resending for a few seconds.
constexpr Crowd::Seconds kSettling(5);

}  // namespace

// Ranks against the updates expected, not those that came, so lost ones count as infinitely late.
// With 1000 expected and 985 arrived, a share of 0.5 reads delays[499], while 0.99 needs rank 990
// and gives infinity. The delays must be sorted, as Drive leaves them.
float Crowd::Report::Percentile(double share) const {
  const auto rank = size_t(std::ceil(share * double(expected)));
  return rank >= 1 && rank <= delays.size() ? delays[rank - 1] : std::numeric_limits<float>::infinity();
}

Crowd::Crowd(wire::Address server, const Options& options, Seconds patience)
    : options(options),
      transport(wire::Transport::Open({wire::Address::Loopback(0), options.players})),
      players(options.players) {
  if (!transport) throw std::runtime_error("There is no socket to be had");
  for (int called = 0; seated < options.players; Exchange()) {
    // Keeps at most 64 players waiting for a seat: 64 call at first, and each one seated lets
    // another call. Exchange has to run between rounds, as it is what raises seated.
    for (; called < std::min(options.players, seated + kJoiningAtOnce); ++called) transport->Connect(server);
    if (Stopwatch::now() - startedAt > patience) {
      throw std::runtime_error(fmt::format("Only {} of {} players found a seat in time", seated, options.players));
    }
  }
}

// The players take turns, evenly spread, and each pings once a second.
Crowd::Report Crowd::Drive(Seconds duration) {
  for (const auto until = Stopwatch::now() + kSettling; Stopwatch::now() < until;) Exchange();
  const auto begun = Stopwatch::now();
  int64_t turn = 0;
  for (Seconds elapsed{}; elapsed < duration + kStragglerWait; elapsed = Stopwatch::now() - begun) {
    // Capped at duration, so nothing new is sent while stragglers are awaited. At a rate of 10
    // with 100 players, 2 seconds make 2000 turns due, and a late loop catches up on those it
    // missed.
    const auto due = int64_t(std::min(elapsed, duration).count() * options.rate * options.players);
    for (; turn < due; ++turn) {
      const auto peer = wire::PeerId(turn % options.players);
      // turn / players is the round. At a rate of 10, player 3 pings in rounds 7, 17 and so on, so
      // the pings are spread over the second.
      if ((turn / options.players + peer) % options.rate == 0) Send(peer, wire::Ping{});
      SendCar(peer);
    }
    Exchange();
  }
  std::ranges::sort(report.delays);
  // Leaves an empty report behind for the next Drive.
  return std::exchange(report, {});
}

int Crowd::Microseconds() const { return int((Stopwatch::now() - startedAt) / std::chrono::microseconds(1)); }

void Crowd::Send(wire::PeerId peer, const wire::Request& request) {
  transport->Send(peer, wire::Encode(request), wire::DeliveryOf(request));
}

// The server does not look inside a stream, so its first bytes can carry the time of writing.
void Crowd::SendCar(wire::PeerId peer) {
  wire::Stream stream{.view = players[peer].view, .values = wire::Bytes(kCarStreamBytes)};
  const int now = Microseconds();
  std::memcpy(stream.values.data(), &now, sizeof now);
  Send(peer, std::move(stream));
  // One copy is due to each other player in the room, so a full room of eight adds seven.
  report.expected += players[peer].neighbours;
}

void Crowd::Exchange() {
  transport->Poll(*this);
  transport->Wait(std::chrono::milliseconds(1));
}

void Crowd::OnConnected(wire::PeerId peer) {
  Send(peer, wire::Hello{.appId = "load", .gameVersion = "1"});
  Send(peer, wire::Enter{.way = wire::Enter::Way::JoinRandomOrCreate, .options = {.maxPlayers = options.roomSize}});
}

void Crowd::OnMessage(wire::PeerId peer, std::span<const uint8_t> message) {
  const wire::Notice notice = wire::DecodeNotice(message).value();
  Player& player = players[peer];
  if (const auto* entered = std::get_if<wire::Entered>(&notice)) {
    // The list includes the player itself, hence the one less. Those who enter later are added one
    // by one below.
    player = {entered->actor * RoomLimits::kViewIdsPerActor, int(entered->players.size()) - 1};
    Send(peer, wire::Spawn{player.view, Ownership::Player, "Car", Vec3(), Quat()});
    ++seated;
  } else if (std::holds_alternative<wire::PlayerEntered>(notice)) {
    ++player.neighbours;
  } else if (const wire::Stream* stream = wire::StreamIn(notice)) {
    int writtenAt = 0;
    // Copies no more than the stream holds, so a short one cannot be read past its end.
    std::memcpy(&writtenAt, stream->values.data(), std::min(sizeof writtenAt, stream->values.size()));
    // Sender and receiver share one clock in this process, so the difference is the true delay,
    // here turned into milliseconds.
    report.delays.push_back(float(Microseconds() - writtenAt) / 1000);
  }
}

void Crowd::OnDisconnected(wire::PeerId peer, DisconnectCause cause) {
  // A lost player would falsify the expected count, so it ends the whole run.
  throw std::runtime_error(fmt::format("Player {} lost its connection with cause {}", peer, int(cause)));
}

}  // namespace qv
