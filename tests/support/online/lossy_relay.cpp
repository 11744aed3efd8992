/*
 * Passes datagrams both ways between clients and a server, one thread doing all the work. Each one
 * received is either counted as lost or queued with a due time, and sent once that has come.
 */
#include "tests/support/online/lossy_relay.h"

#include <poll.h>

namespace qv {

void LossyRelay::Relay(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::vector<pollfd> watched{{front.Handle(), POLLIN}};
    for (const auto& [clientPort, back] : backs) watched.push_back({back.Handle(), POLLIN});
    poll(watched.data(), watched.size(), 1);

    size_t next = 1;
    // Walks the map in the order used to fill the list, so the indexes match; new sockets are
    // added only afterwards.
    for (const auto& [clientPort, back] : backs) {
      if (watched[next++].revents) Hold(front, clientPort, back.Receive().bytes);
    }
    if (watched[0].revents) {
      LoopbackSocket::Datagram datagram = front.Receive();
      Hold(backs[datagram.port], serverPort, std::move(datagram.bytes));
    }
    // The delay is the same for all, so the queue is already in order of due time.
    for (; !held.empty() && held.front().due <= std::chrono::steady_clock::now(); held.pop_front()) {
      held.front().from->SendTo(held.front().toPort, held.front().bytes);
    }
  }
}

void LossyRelay::Hold(const LoopbackSocket& from, int toPort, std::string bytes) {
  if (chance.Chance(impairment.loss)) {
    ++lost;
  } else {
    held.push_back({std::chrono::steady_clock::now() + impairment.delay, &from, toPort, std::move(bytes)});
  }
}

}  // namespace qv
