/*
 * Joins the transport, which moves the messages, to the RoomService, which handles them, on one
 * thread. Serve works in turns: the transport reports through the listener functions, which set
 * the service's time and pass the event on, and the service answers through Send and Drop.
 */
#include "server/room_server.h"

namespace qv {

std::unique_ptr<RoomServer> RoomServer::Start(const Options& options) {
  auto transport = wire::Transport::Open(
      {options.address, options.maxClients, options.maxClientsPerAddress, RoomLimits::kRequestBytes});
  return std::unique_ptr<RoomServer>(transport ? new RoomServer(std::move(transport), options) : nullptr);
}

RoomServer::RoomServer(std::unique_ptr<wire::Transport> transport, const Options& options)
    : transport(std::move(transport)), timeoutMs(int64_t(options.timeout * 1000)), drivenClock(options.drivenClock) {}

RoomServer::~RoomServer() {
  // Set before the interrupt, so that the thread finds it on waking. The join keeps the service
  // and the transport alive until the thread is done with them.
  stopping = true;
  transport->Interrupt();
  thread.join();
}

void RoomServer::Serve() {
  constexpr std::chrono::milliseconds kResendCheck(20);
  // A turn visits every connection, however little has arrived. So the fuller the server, the more it lets gather.
  constexpr std::chrono::microseconds kTurnPerClient(1);
  while (!stopping) {
    // With 500 clients a turn lasts at least 500 microseconds.
    const auto nextTurn = std::chrono::steady_clock::now() + service.ClientCount() * kTurnPerClient;
    service.SetTime(Milliseconds());
    transport->Poll(*this);
    service.DropSilentClients(timeoutMs);
    transport->DropStalledPeers(Milliseconds(), timeoutMs);
    transport->Flush();
    std::this_thread::sleep_until(nextTurn);
    transport->Wait(kResendCheck);
  }
}

int64_t RoomServer::Milliseconds() const {
  // The sum is kept in microseconds, because frames of 16.667 ms would each lose their fraction if
  // they were cut to milliseconds before adding.
  if (drivenClock) return *drivenClock + drivenMicroseconds / 1000;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startedAt).count();
}

void RoomServer::Send(ClientId client, std::span<const uint8_t> message, wire::Delivery delivery,
                      wire::Backlog backlog) {
  transport->Send(client, message, delivery, backlog);
}

void RoomServer::Drop(ClientId client) { transport->Disconnect(client, DisconnectCause::ByServerLogic); }

void RoomServer::OnConnected(wire::PeerId peer) {
  service.SetTime(Milliseconds());
  service.Connect(peer, transport->AddressOf(peer).Text());
}

void RoomServer::OnMessage(wire::PeerId peer, std::span<const uint8_t> message) {
  service.SetTime(Milliseconds());
  service.Receive(peer, message);
}

void RoomServer::OnDisconnected(wire::PeerId peer, DisconnectCause cause) {
  service.SetTime(Milliseconds());
  service.Disconnect(peer, cause);
}

}  // namespace qv
