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

// One UDP socket with its connections. It leaves time-outs to its user, whose clock need not be the real one. For one
// thread, but for Interrupt().
class Transport {
 public:
  struct Options {
    std::optional<Address> listenOn;
    int maxPeers = 1;
    size_t maxMessageBytes = RoomLimits::kNoticeBytes;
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
  void Send(PeerId peer, std::span<const uint8_t> message, Delivery delivery);
  void Flush();

  // Sends what is waiting and delivers what has arrived. Never blocks.
  void Poll(Listener& listener);

  // Until something arrives, Interrupt() is called, or the time is up.
  void Wait(std::chrono::milliseconds limit);
  void Interrupt();

 private:
  struct State;

  explicit Transport(std::unique_ptr<State> state);

  std::unique_ptr<State> state;
};

}  // namespace qv::wire
