#include "packages/rooms/wire/transport.h"

#include <gtest/gtest.h>

namespace qv::wire {
namespace {

struct Tally final : Transport::Listener {
  int connections = 0;
  int messages = 0;

  void OnConnected(PeerId) override { ++connections; }

  void OnMessage(PeerId, std::span<const uint8_t>) override { ++messages; }

  void OnDisconnected(PeerId, DisconnectCause) override {}
};

// ENet's service stops short at each connection that it completes. Were the rest left for the next turn, a crowd that
// connects at once would keep everyone else waiting.
TEST(Transport, OnePollTakesInAllThatWaitsBehindConnectionsMade) {
  constexpr int kCallers = 40;
  Tally server, callers, ignored;
  const auto listening = Transport::Open({Address::Loopback(0), kCallers + 1});
  const auto honest = Transport::Open({});
  const PeerId link = honest->Connect(Address::Loopback(listening->Port())).value();
  for (int turn = 0; turn < 1000 && server.connections == 0; ++turn) {
    honest->Poll(ignored);
    listening->Poll(server);
    listening->Wait(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(server.connections, 1);

  const auto crowd = Transport::Open({Address::Loopback(0), kCallers});
  for (int caller = 0; caller < kCallers; ++caller) crowd->Connect(Address::Loopback(listening->Port()));
  crowd->Flush();
  listening->Poll(server);  // which answers each of them
  crowd->Poll(callers);     // which completes each connection
  crowd->Flush();           // and acknowledges the last
  ASSERT_EQ(callers.connections, kCallers);
  honest->Send(link, std::vector<uint8_t>{1}, Delivery::Reliable);
  honest->Flush();

  listening->Poll(server);
  EXPECT_EQ(server.connections, 1 + kCallers);
  EXPECT_EQ(server.messages, 1);
}

}  // namespace
}  // namespace qv::wire
