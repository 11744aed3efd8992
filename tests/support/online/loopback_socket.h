#pragma once

#include <netinet/in.h>

#include <string>
#include <string_view>

namespace qv {

// A bare socket on a loopback port that the system picks, for traffic that none of our clients would make. It may
// speak from another loopback address than 127.0.0.1.
class LoopbackSocket {
 public:
  struct Datagram {
    std::string bytes;
    int port;
  };

  explicit LoopbackSocket(int type = SOCK_DGRAM, uint32_t host = INADDR_LOOPBACK);  // in host byte order
  LoopbackSocket(const LoopbackSocket&) = delete;
  ~LoopbackSocket();

  int Handle() const { return handle; }

  int Port() const;

  void SendTo(int port, std::string_view bytes) const;
  Datagram Receive() const;

  // Of a stream socket: sends those bytes and no more, and gives all that comes back.
  std::string Converse(int port, std::string_view bytes) const;

  // Of a stream socket, in pieces.
  void Connect(int port) const;
  void Send(std::string_view bytes) const;
  bool WasClosed() const;  // by the other end, without waiting

 private:
  int handle;
};

}  // namespace qv
