#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <thread>

#include "engine/core/random.h"
#include "tests/support/online/loopback_socket.h"

namespace qv {

// What a poor network does, in each direction.
struct Impairment {
  float loss = 0.1f;
  std::chrono::milliseconds delay{150};
};

// Stands between clients and a UDP server, and loses and delays their datagrams on the real clock. For games in
// virtual time there is LaggingLink.
class LossyRelay {
 public:
  explicit LossyRelay(int serverPort, Impairment impairment = {}) : serverPort(serverPort), impairment(impairment) {}

  int Port() const { return front.Port(); }

  int Lost() const { return lost; }

 private:
  struct Held {
    std::chrono::steady_clock::time_point due;
    const LoopbackSocket* from;
    int toPort;
    std::string bytes;
  };

  void Relay(const std::stop_token& stop);
  void Hold(const LoopbackSocket& from, int toPort, std::string bytes);

  const int serverPort;
  const Impairment impairment;
  const LoopbackSocket front;
  std::map<int, LoopbackSocket> backs;  // by the client's port, so that the server can tell the clients apart
  std::deque<Held> held;
  RandomStream chance;
  std::atomic<int> lost = 0;
  std::jthread thread{[this](const std::stop_token& stop) { Relay(stop); }};
};

}  // namespace qv
