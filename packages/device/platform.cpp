#include "packages/device/platform.h"

#include "engine/core/strings.h"

namespace qv {

std::optional<Platform> PlatformNamed(std::string_view name) {
  const std::string lower = ToLower(name);
  if (lower == "desktop") return Platform::Desktop;
  if (lower == "android") return Platform::Android;
  if (lower == "iphone") return Platform::IPhone;
  return std::nullopt;
}

}  // namespace qv
