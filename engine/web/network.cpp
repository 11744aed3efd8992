/*
 * Turns settings and the device's clock into what web requests need: ports, addresses and a time
 * zone.
 */
#include "engine/web/network.h"

#include <fmt/core.h>

#include "engine/core/wall_clock.h"
#include "engine/store/config.h"

namespace qv {

NetworkSetup::Ports NetworkSetup::ConfiguredPorts() {
  return {Config::Get("localServer.port").As<int>(), Config::Get("localServer.httpPort").As<int>()};
}

std::string ServiceUrl(std::string_view setting, std::string_view path) {
  std::string server = Config::Get(setting).As<std::string>();
  if (server.empty()) server = fmt::format("http://127.0.0.1:{}", Network().provideLocalServer().http);
  // Paths bring their own leading slash.
  if (server.ends_with('/')) server.pop_back();
  return server.append(path);
}

std::string DeviceTimeZone() {
  const auto ahead = WallClock::LocalNow().time_since_epoch() - WallClock::UtcNow().time_since_epoch();
  // The clocks are read a moment apart, and rounding absorbs the difference.
  const long minutes = std::chrono::round<std::chrono::minutes>(ahead).count();
  // The sign is written separately because -30 / 60 is 0 and would lose it: -30 minutes gives
  // (UTC-00:30).
  return fmt::format("(UTC{}{:02}:{:02})", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace qv
