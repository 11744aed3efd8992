#include "packages/rooms/wire/transport.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <linux/errqueue.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

namespace qv::wire {
namespace {

// A channel for each kind of delivery, so that a stream never waits for a lost reliable message.
constexpr size_t kChannels = 2;
constexpr size_t kMaxUnsentBytes = 8 << 20;
constexpr uint32_t kPatienceMs = 3'600'000;
constexpr int kListeningBufferBytes = 4 << 20;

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
  ENetHost* host;
  std::vector<size_t> unsentBytes;  // by peer
  std::vector<PeerId> doomed;       // to be given up in the next Poll
  int interruption = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

  PeerId IdOf(const ENetPeer* peer) const { return PeerId(peer - host->peers); }

  void Doom(PeerId peer) {
    if (std::ranges::find(doomed, peer) == doomed.end()) doomed.push_back(peer);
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
      std::erase(doomed, peer);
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
  if (options.listenOn) enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kListeningBufferBytes);
  // A program that this one starts, such as a browser, must not keep the port.
  fcntl(host->socket, F_SETFD, FD_CLOEXEC);
  State state{host, std::vector<size_t>(options.maxPeers)};
  return std::unique_ptr<Transport>(new Transport(std::make_unique<State>(std::move(state))));
}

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
  std::erase(state->doomed, peer);
}

void Transport::Send(PeerId peer, std::span<const uint8_t> message, Delivery delivery) {
  size_t& unsent = state->unsentBytes[peer];
  if (unsent > kMaxUnsentBytes) return state->Doom(peer);
  const auto flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
  unsent += Footprint(*packet);
  packet->userData = &unsent;
  packet->freeCallback = [](ENetPacket* sent) { *static_cast<size_t*>(sent->userData) -= Footprint(*sent); };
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

  // An oversized datagram makes the service call fail. It is gone by then, so carry on.
  ENetEvent event;
  if (enet_host_service(state->host, &event, 0) > 0) state->Deliver(event, listener);
  while (enet_host_check_events(state->host, &event) > 0) state->Deliver(event, listener);

  for (const ENetAddress& address : refusals) state->DoomPeersAt(address);
  while (!state->doomed.empty()) {
    const PeerId peer = state->doomed.back();
    Disconnect(peer, DisconnectCause::ByServerLogic);
    listener.OnDisconnected(peer, DisconnectCause::ClientTimeout);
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
