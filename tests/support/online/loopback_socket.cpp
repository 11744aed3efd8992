#include "tests/support/online/loopback_socket.h"

#include <unistd.h>

#include <stdexcept>

namespace qv {
namespace {

struct Endpoint {
  sockaddr_in address;
  socklen_t size = sizeof address;

  explicit Endpoint(int port = 0) : address{AF_INET, htons(uint16_t(port)), {htonl(INADDR_LOOPBACK)}} {}

  sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&address); }

  int Port() const { return ntohs(address.sin_port); }
};

}  // namespace

LoopbackSocket::LoopbackSocket(int type) : handle(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
  Endpoint any;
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
  return {std::string(buffer, std::max<ssize_t>(size, 0)), source.Port()};
}

std::string LoopbackSocket::Converse(int port, std::string_view bytes) const {
  Endpoint target(port);
  if (connect(handle, target.Raw(), target.size) != 0) throw std::runtime_error("Nothing listens on that port");
  send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  shutdown(handle, SHUT_WR);
  std::string reply;
  for (std::string piece; !(piece = Receive().bytes).empty();) reply += piece;
  return reply;
}

}  // namespace qv
