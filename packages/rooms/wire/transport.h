#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "packages/rooms/wire/messages.h"

namespace qv::wire {

struct Address {
  uint32_t host = 0;  // IPv4, in network byte order
  int port = 0;

  // Blocks while a name is looked up.
  static std::optional<Address> Resolve(const std::string& host, int port);
  static Address Loopback(int port);

  std::string Text() const;
};

using PeerId = int;  // from 0, and used again once that peer is gone

// What a message that is sent adds to the peer's backlog.
enum class Backlog {
  Bounded,
  CatchingUp,  // it brings the peer up to date, and may wait beyond the bound until it has been acknowledged
};

// One UDP socket with its connections. It leaves time-outs to its user, whose clock need not be the real one. For one
// thread, but for Interrupt().
class Transport {
 public:
  // What is held for one peer: its messages not yet sent, or sent reliably and not yet acknowledged. On top of that,
  // what brings it up to date, which is as much as a full room's state.
  static constexpr size_t kMostHeldBytes = 512 << 10;
  static constexpr size_t kMostCatchUpBytes = 2 << 20;
  static constexpr int kMostPeers = 4095;  // that ENet can tell apart

  struct Options {
    std::optional<Address> listenOn;
    int maxPeers = 1;
    int maxPeersPerAddress = kMostPeers;                // a further one is not answered
    size_t maxMessageBytes = RoomLimits::kNoticeBytes;  // a peer that sends a longer one is disconnected
  };

  class Listener {
   public:
    virtual void OnConnected(PeerId peer) = 0;
    virtual void OnMessage(PeerId peer, std::span<const uint8_t> message) = 0;
    virtual void OnDisconnected(PeerId peer, DisconnectCause cause) = 0;

   protected:
    ~Listener() = default;
  };

  // Empty when the socket cannot be had, as when its port is taken.
  static std::unique_ptr<Transport> Open(const Options& options);

  Transport(const Transport&) = delete;
  ~Transport();  // tells every peer

  int Port() const;
  Address AddressOf(PeerId peer) const;

  std::optional<PeerId> Connect(Address address);

  // The peer is told; the listener is not.
  void Disconnect(PeerId peer, DisconnectCause cause);

  // Leaves with the next Poll or Flush. A peer that lets too much pile up is disconnected in the next Poll.
  void Send(PeerId peer, std::span<const uint8_t> message, Delivery delivery, Backlog backlog = Backlog::Bounded);
  void Flush();

  // Sends what is waiting and delivers what has arrived. Never blocks.
  void Poll(Listener& listener);

  // A peer that has been owed an acknowledgement for longer than `patience` is disconnected in the next Poll. Times
  // are in milliseconds, on the user's clock.
  void DropStalledPeers(int64_t now, int64_t patience);

  // Until something arrives, Interrupt() is called, or the time is up.
  void Wait(std::chrono::milliseconds limit);
  void Interrupt();

 private:
  struct State;

  explicit Transport(std::unique_ptr<State> state);

  std::unique_ptr<State> state;
};

}  // namespace qv::wire
