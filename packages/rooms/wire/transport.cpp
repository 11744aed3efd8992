#include "packages/rooms/wire/transport.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <linux/errqueue.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace qv::wire {
namespace {

// A channel for each kind of delivery, so that a stream never waits for a lost reliable message.
constexpr size_t kChannels = 2;
constexpr uint32_t kPatienceMs = 3'600'000;  // ENet's own; the user's clock gives up on a peer long before
constexpr int kListeningBufferBytes = 4 << 20;
constexpr int kMostServiceCallsPerPoll = 64;

ENetAddress ToEnet(Address address) { return {address.host, uint16_t(address.port)}; }

size_t Footprint(const ENetPacket& packet) {
  return packet.dataLength + sizeof(ENetPacket) + sizeof(ENetOutgoingCommand);
}

// ENet gives 0 when the peer fell silent.
DisconnectCause CauseFrom(uint32_t data) {
  if (data == 0) return DisconnectCause::ClientTimeout;
  return data == uint32_t(DisconnectCause::ByServerLogic) ? DisconnectCause::ByServerLogic
                                                          : DisconnectCause::ByServerWithoutReason;
}

template <class Command>
Command Read(const uint8_t* bytes) {
  Command command;
  std::memcpy(&command, bytes, sizeof command);
  return command;
}

// The bytes of a message that follow a command in its datagram.
size_t PayloadOf(const uint8_t* command) {
  switch (*command & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return ntohs(Read<ENetProtocolSendReliable>(command).dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return ntohs(Read<ENetProtocolSendUnreliable>(command).dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return ntohs(Read<ENetProtocolSendUnsequenced>(command).dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
      return ntohs(Read<ENetProtocolSendFragment>(command).dataLength);
    default: return 0;
  }
}

// Whether a datagram starts a message longer than `limit` anywhere among its commands.
bool AnnouncesLongerThan(std::span<const uint8_t> datagram, size_t headerBytes, size_t limit) {
  for (size_t at = headerBytes; at + sizeof(ENetProtocolCommandHeader) <= datagram.size();) {
    const uint8_t* command = datagram.data() + at;
    const uint8_t kind = *command & ENET_PROTOCOL_COMMAND_MASK;
    const size_t bytes = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(*command) : 0;
    if (bytes == 0 || at + bytes > datagram.size()) return false;
    const bool isFragment =
        kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
    if (isFragment && ntohl(Read<ENetProtocolSendFragment>(command).totalLength) > limit) return true;
    at += bytes + PayloadOf(command);
  }
  return false;
}

// The next address whose machine has answered that nothing listens there.
std::optional<ENetAddress> NextRefusal(ENetSocket socket) {
  for (;;) {
    sockaddr_in target{};
    alignas(cmsghdr) char control[256];
    msghdr report{
        .msg_name = &target, .msg_namelen = sizeof target, .msg_control = control, .msg_controllen = sizeof control};
    if (recvmsg(socket, &report, MSG_ERRQUEUE) < 0) return {};
    const cmsghdr* header = CMSG_FIRSTHDR(&report);
    if (header && reinterpret_cast<const sock_extended_err*>(CMSG_DATA(header))->ee_errno == ECONNREFUSED) {
      return ENetAddress{target.sin_addr.s_addr, ntohs(target.sin_port)};
    }
  }
}

}  // namespace

std::optional<Address> Address::Resolve(const std::string& host, int port) {
  ENetAddress found{};
  if (port < 0 || port > UINT16_MAX || enet_address_set_host(&found, host.c_str()) != 0) return {};
  return Address{found.host, port};
}

Address Address::Loopback(int port) { return {htonl(INADDR_LOOPBACK), port}; }

std::string Address::Text() const {
  const uint32_t bits = ntohl(host);
  return fmt::format("{}.{}.{}.{}:{}", bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255, port);
}

struct Transport::State {
  // What is held for one peer, and whether it keeps acknowledging it.
  struct Account {
    size_t heldBytes = 0;
    size_t catchUpBytes = 0;    // of those, what brings it up to date
    int unacknowledged = 0;     // reliable messages
    bool acknowledged = false;  // one, since the last look
    int64_t owingSince = 0;     // on the user's clock
  };

  struct Doomed {
    PeerId peer;
    DisconnectCause cause;  // as the listener is told it
  };

  // The state whose host is being serviced on this thread, for Intercept.
  static thread_local State* servicing;

  ENetHost* host;
  std::vector<Account> accounts;  // by peer
  std::vector<Doomed> doomed;     // to be given up in the next Poll
  int interruption = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

  PeerId IdOf(const ENetPeer* peer) const { return PeerId(peer - host->peers); }

  void Doom(PeerId peer, DisconnectCause cause = DisconnectCause::ClientTimeout) {
    if (std::ranges::find(doomed, peer, &Doomed::peer) == doomed.end()) doomed.push_back({peer, cause});
  }

  bool HasArrivals() const {
    pollfd socket{host->socket, POLLIN, 0};
    return poll(&socket, 1, 0) > 0 && (socket.revents & POLLIN);
  }

  // ENet would drop a message beyond its bound unread and unacknowledged, so that its sender's channel stalled for
  // ever. Its sender is disconnected instead.
  static int Intercept(ENetHost* host, ENetEvent*) {
    const std::span<const uint8_t> datagram(host->receivedData, host->receivedDataLength);
    if (datagram.size() < sizeof(ENetProtocolHeader)) return 0;
    const uint16_t field = ntohs(Read<ENetProtocolHeader>(datagram.data()).peerID);
    const size_t id = field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (id >= host->peerCount || (field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)) return 0;
    const ENetPeer& peer = host->peers[id];
    const bool isPeers = peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE &&
                         peer.address.host == host->receivedAddress.host &&
                         peer.address.port == host->receivedAddress.port;
    const size_t headerBytes = field & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader)
                                                                           : offsetof(ENetProtocolHeader, sentTime);
    if (!servicing || !isPeers || !AnnouncesLongerThan(datagram, headerBytes, host->maximumPacketSize)) return 0;
    servicing->Doom(PeerId(id), DisconnectCause::Exception);
    return 1;
  }

  void DoomPeersAt(ENetAddress address) {
    for (const ENetPeer& peer : std::span(host->peers, host->peerCount)) {
      const bool isThere = peer.address.host == address.host && peer.address.port == address.port;
      if (isThere && peer.state != ENET_PEER_STATE_DISCONNECTED) Doom(IdOf(&peer));
    }
  }

  void Deliver(const ENetEvent& event, Listener& listener) {
    const PeerId peer = IdOf(event.peer);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      enet_peer_timeout(event.peer, 0, kPatienceMs, kPatienceMs);
      // Left alone, ENet answers an uneven round trip by discarding streams.
      enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
      listener.OnConnected(peer);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      std::erase_if(doomed, [&](const Doomed& each) { return each.peer == peer; });
      listener.OnDisconnected(peer, CauseFrom(event.data));
    } else {
      const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
      listener.OnMessage(peer, {packet->data, packet->dataLength});
    }
  }
};

std::unique_ptr<Transport> Transport::Open(const Options& options) {
  const ENetAddress address = ToEnet(options.listenOn.value_or(Address{}));
  ENetHost* host = enet_host_create(options.listenOn ? &address : nullptr, options.maxPeers, kChannels, 0, 0);
  if (!host) return nullptr;
  host->maximumPacketSize = options.maxMessageBytes;
  host->maximumWaitingData = 16 * options.maxMessageBytes;
  host->duplicatePeers = size_t(options.maxPeersPerAddress);
  host->intercept = &State::Intercept;
  if (options.listenOn) enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kListeningBufferBytes);
  // A program that this one starts, such as a browser, must not keep the port.
  fcntl(host->socket, F_SETFD, FD_CLOEXEC);
  State state{host, std::vector<State::Account>(options.maxPeers)};
  return std::unique_ptr<Transport>(new Transport(std::make_unique<State>(std::move(state))));
}

thread_local Transport::State* Transport::State::servicing = nullptr;

Transport::Transport(std::unique_ptr<State> state) : state(std::move(state)) {}

Transport::~Transport() {
  Flush();
  for (size_t peer = 0; peer < state->host->peerCount; ++peer) {
    Disconnect(PeerId(peer), DisconnectCause::ByServerWithoutReason);
  }
  enet_host_destroy(state->host);
  close(state->interruption);
}

int Transport::Port() const { return state->host->address.port; }

Address Transport::AddressOf(PeerId peer) const {
  const ENetAddress& address = state->host->peers[peer].address;
  return {address.host, address.port};
}

std::optional<PeerId> Transport::Connect(Address address) {
  const ENetAddress target = ToEnet(address);
  ENetPeer* peer = enet_host_connect(state->host, &target, kChannels, 0);
  if (!peer) return {};
  // So that a server that is not running is noticed at once.
  const int on = 1;
  setsockopt(state->host->socket, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
  enet_peer_timeout(peer, 0, kPatienceMs, kPatienceMs);
  return state->IdOf(peer);
}

void Transport::Disconnect(PeerId peer, DisconnectCause cause) {
  enet_peer_disconnect_now(&state->host->peers[peer], uint32_t(cause));
  std::erase_if(state->doomed, [&](const State::Doomed& each) { return each.peer == peer; });
}

void Transport::Send(PeerId peer, std::span<const uint8_t> message, Delivery delivery, Backlog backlog) {
  State::Account& account = state->accounts[peer];
  const bool isBeyond = backlog == Backlog::Bounded ? account.heldBytes - account.catchUpBytes > kMostHeldBytes
                                                    : account.catchUpBytes > kMostCatchUpBytes;
  if (isBeyond) return state->Doom(peer);
  const auto flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
  account.heldBytes += Footprint(*packet);
  if (backlog == Backlog::CatchingUp) account.catchUpBytes += Footprint(*packet);
  if (delivery == Delivery::Reliable) ++account.unacknowledged;
  packet->userData = &account;
  packet->freeCallback = [](ENetPacket* done) {
    auto& account = *static_cast<State::Account*>(done->userData);
    account.heldBytes -= Footprint(*done);
    account.catchUpBytes = std::min(account.catchUpBytes, account.heldBytes);
    if (done->flags & ENET_PACKET_FLAG_RELIABLE) {
      --account.unacknowledged;
      account.acknowledged = true;
    }
  };
  // ENet holds what is sent to the same bound as what is received.
  const size_t receivingBound = std::exchange(state->host->maximumPacketSize, RoomLimits::kNoticeBytes);
  if (enet_peer_send(&state->host->peers[peer], uint8_t(delivery), packet) != 0) enet_packet_destroy(packet);
  state->host->maximumPacketSize = receivingBound;
}

void Transport::Flush() { enet_host_flush(state->host); }

void Transport::Poll(Listener& listener) {
  // A refusal comes first in the socket, but last in truth: the peer may have said farewell before it went.
  std::vector<ENetAddress> refusals;
  while (const auto address = NextRefusal(state->host->socket)) refusals.push_back(*address);

  // A service call takes up to 256 datagrams, and stops short at a connection made or lost. It fails for a datagram too
  // large for ENet, which is gone by then. Whatever waits behind should not wait for the next turn, when all the
  // connections' timers may have come due at once.
  ENetEvent event;
  State::servicing = state.get();
  for (int call = 0; call == 0 || (call < kMostServiceCallsPerPoll && state->HasArrivals()); ++call) {
    if (enet_host_service(state->host, &event, 0) > 0) state->Deliver(event, listener);
    while (enet_host_check_events(state->host, &event) > 0) state->Deliver(event, listener);
  }
  State::servicing = nullptr;

  for (const ENetAddress& address : refusals) state->DoomPeersAt(address);
  while (!state->doomed.empty()) {
    const State::Doomed doomed = state->doomed.back();
    Disconnect(doomed.peer, DisconnectCause::ByServerLogic);
    listener.OnDisconnected(doomed.peer, doomed.cause);
  }
}

void Transport::DropStalledPeers(int64_t now, int64_t patience) {
  for (size_t peer = 0; peer < state->accounts.size(); ++peer) {
    State::Account& account = state->accounts[peer];
    if (std::exchange(account.acknowledged, false) || account.unacknowledged == 0) {
      account.owingSince = now;
    } else if (now - account.owingSince > patience) {
      state->Doom(PeerId(peer));
    }
  }
}

void Transport::Wait(std::chrono::milliseconds limit) {
  pollfd watched[] = {{state->host->socket, POLLIN, 0}, {state->interruption, POLLIN, 0}};
  eventfd_t count = 0;
  if (poll(watched, std::size(watched), int(limit.count())) > 0 && watched[1].revents) {
    eventfd_read(state->interruption, &count);
  }
}

void Transport::Interrupt() { eventfd_write(state->interruption, 1); }

}  // namespace qv::wire
