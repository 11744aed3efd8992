#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace qv {

enum class Platform { Desktop, Android, IPhone };

// "Desktop", "Android" or "iPhone", in any case.
std::optional<Platform> PlatformNamed(std::string_view name);

// What the game believes it runs on. Set it before the first scene to play a phone's branches on a desktop.
struct DeviceIdentity {
  Platform platform = Platform::Desktop;
  std::string model;
  std::string name;  // as its owner called it

  bool IsMobile() const { return platform != Platform::Desktop; }

  std::string_view TypeName() const { return IsMobile() ? "Handheld" : "Desktop"; }

  std::string_view SystemFamily() const;
};

// The operating system's name, release and processor.
std::string SystemDescription();

inline DeviceIdentity& Device() { return Service<DeviceIdentity>(); }

}  // namespace qv
