#pragma once

#include <chrono>

namespace qv {

// How long the work takes by the machine's clock, whatever the game's says.
double MillisecondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace qv
