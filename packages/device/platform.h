#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace qv {

enum class Platform { Desktop, Android, IPhone };

// "Desktop", "Android" or "iPhone", in any case.
std::optional<Platform> PlatformNamed(std::string_view name);

// What the game believes it runs on. Set it before the first scene to play a phone's branches on a desktop.
struct DeviceIdentity {
  Platform platform = Platform::Desktop;
  std::string model;
  std::string name;                    // as its owner called it
  std::vector<std::string> languages;  // that its owner reads, the first the most wanted, by code: "es"

  bool IsMobile() const { return platform != Platform::Desktop; }

  std::string_view TypeName() const { return IsMobile() ? "Handheld" : "Desktop"; }

  std::string_view SystemFamily() const;
};

// The operating system's name, release and processor.
std::string SystemDescription();

// The languages that the system's settings ask programs to speak, by code, from variables such as LANGUAGE
// ("es_MX:fr") and LANG ("es_ES.UTF-8"), read as the system's own programs read them.
std::vector<std::string> SystemLanguages(const std::function<const char*(const char*)>& variable =
                                             [](const char* name) -> const char* { return std::getenv(name); });

inline DeviceIdentity& Device() { return Service<DeviceIdentity>(); }

}  // namespace qv
