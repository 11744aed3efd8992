/*
 * Keeps the callbacks that destroy services as a stack and runs it empty, last made first.
 */
#include "engine/core/service.h"

#include <vector>

namespace qv {
namespace {

std::vector<std::function<void()>>& Stops() {
  static std::vector<std::function<void()>> stops;
  return stops;
}

}  // namespace

void detail::AtServicesStop(std::function<void()> stop) { Stops().push_back(std::move(stop)); }

void StopServices() {
  while (!Stops().empty()) {
    // Taken off before it runs, as a destructor may make another service and so add to the list.
    const auto stop = std::move(Stops().back());
    Stops().pop_back();
    stop();
  }
}

}  // namespace qv
