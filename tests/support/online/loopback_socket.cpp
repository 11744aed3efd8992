/*
 * Wraps one IPv4 socket, bound on construction to a port that the system picks and closed on
 * destruction. Datagram sockets use SendTo and Receive; stream sockets must Connect before they
 * Send, and Converse does a whole exchange in one call.
 */
#include "tests/support/online/loopback_socket.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace qv {
namespace {

struct Endpoint {
  sockaddr_in address;
  // Passed by address to calls that read it as the room available and write back the length used.
  socklen_t size = sizeof address;

  explicit Endpoint(int port = 0, uint32_t host = INADDR_LOOPBACK)
      : address{AF_INET, htons(uint16_t(port)), {htonl(host)}} {}

  sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&address); }

  int Port() const { return ntohs(address.sin_port); }
};

}  // namespace

LoopbackSocket::LoopbackSocket(int type, uint32_t host) : handle(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
  Endpoint any(0, host);
  if (bind(handle, any.Raw(), any.size) != 0) throw std::runtime_error("There is no socket to be had");
}

LoopbackSocket::~LoopbackSocket() { close(handle); }

int LoopbackSocket::Port() const {
  Endpoint own;
  getsockname(handle, own.Raw(), &own.size);
  return own.Port();
}

void LoopbackSocket::SendTo(int port, std::string_view bytes) const {
  Endpoint target(port);
  sendto(handle, bytes.data(), bytes.size(), 0, target.Raw(), target.size);
}

LoopbackSocket::Datagram LoopbackSocket::Receive() const {
  char buffer[1 << 16];
  Endpoint source;
  const ssize_t size = recvfrom(handle, buffer, sizeof buffer, 0, source.Raw(), &source.size);
  // A failed read gives -1, which becomes an empty string here.
  return {std::string(buffer, std::max<ssize_t>(size, 0)), source.Port()};
}

std::string LoopbackSocket::Converse(int port, std::string_view bytes) const {
  Connect(port);
  Send(bytes);
  // Closes the sending half only: the other end sees the end of the request, while the reply can
  // still be read.
  shutdown(handle, SHUT_WR);
  std::string reply;
  for (std::string piece; !(piece = Receive().bytes).empty();) reply += piece;
  return reply;
}

void LoopbackSocket::Connect(int port) const {
  Endpoint target(port);
  if (connect(handle, target.Raw(), target.size) != 0) throw std::runtime_error("Nothing listens on that port");
}

// Without MSG_NOSIGNAL, writing to a closed stream would raise SIGPIPE and end the test program.
void LoopbackSocket::Send(std::string_view bytes) const { send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

bool LoopbackSocket::WasClosed() const {
  pollfd watched{handle, POLLIN, 0};
  char byte = 0;
  // Readable with nothing to read means closed. Peeking leaves a waiting byte in place for
  // Receive, and while one waits the answer is false.
  return poll(&watched, 1, 0) > 0 && recv(handle, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

}  // namespace qv
