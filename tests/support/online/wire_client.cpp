/*
 * Talks to the server over the project's transport and turns its callbacks into calls that block.
 * Each message is followed by a ping, and Listen returns at the pong or at a disconnection.
 * Everything heard but pongs is kept in order.
 */
#include "tests/support/online/wire_client.h"

#include <utility>

namespace qv {

WireClient::WireClient(int port, const std::optional<wire::Hello>& hello, std::optional<wire::Address> from)
    : transport(wire::Transport::Open({from})), server(transport->Connect(wire::Address::Loopback(port)).value()) {
  Await(connected);
  if (hello) Say(*hello);
}

void WireClient::Say(const wire::Request& request) { SayBytes(wire::Encode(request)); }

void WireClient::SayBytes(const wire::Bytes& message) {
  transport->Send(server, message, wire::Delivery::Reliable);
  Listen();
}

void WireClient::Enter(wire::Enter::Way way, std::string name, RoomOptions options) {
  Say(wire::Enter{way, std::move(name), std::move(options)});
}

void WireClient::Listen() {
  // Cleared before the ping goes out, so that an earlier pong cannot end the wait.
  answered = false;
  transport->Send(server, wire::Encode(wire::Request(wire::Ping{})), wire::Delivery::Reliable);
  Await(answered);
}

std::vector<wire::Relayed> WireClient::TakeRelayed() {
  Listen();
  std::vector<wire::Relayed> relayed;
  // Empties the whole list, so notices of other kinds heard up to now are dropped too.
  for (const wire::Notice& notice : std::exchange(heard, {})) {
    if (const auto* each = std::get_if<wire::Relayed>(&notice)) relayed.push_back(*each);
  }
  return relayed;
}

// Takes a reference because the flag is changed by the callbacks that run inside Poll.
void WireClient::Await(const bool& done) {
  for (transport->Poll(*this); !done && !ended; transport->Poll(*this)) transport->Wait(std::chrono::milliseconds(10));
}

void WireClient::OnMessage(wire::PeerId, std::span<const uint8_t> message) {
  const wire::Notice notice = wire::DecodeNotice(message).value();
  if (const auto* entered = std::get_if<wire::Entered>(&notice)) actor = entered->actor;
  if (std::holds_alternative<wire::Pong>(notice)) {
    answered = true;
  } else {
    heard.push_back(notice);
  }
}

}  // namespace qv
