#include "packages/device/platform.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include "engine/core/strings.h"

namespace qv {

std::optional<Platform> PlatformNamed(std::string_view name) {
  const std::string lower = ToLower(name);
  if (lower == "desktop") return Platform::Desktop;
  if (lower == "android") return Platform::Android;
  if (lower == "iphone") return Platform::IPhone;
  return std::nullopt;
}

std::string_view DeviceIdentity::SystemFamily() const {
  if (!IsMobile()) return "Linux";
  return platform == Platform::Android ? "Android" : "iOS";
}

std::string SystemDescription() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

}  // namespace qv
