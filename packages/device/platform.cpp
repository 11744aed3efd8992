/*
 * Works out what the game runs on: the platform by name, the system's family and description, and
 * the languages that its settings ask for.
 */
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

std::vector<std::string> SystemLanguages(const std::function<const char*(const char*)>& variable) {
  const auto read = [&](const char* name) { return std::string_view(variable(name) ? variable(name) : ""); };
  // "es_ES.UTF-8@euro" is Spanish.
  const auto code = [](std::string_view locale) { return ToLower(locale.substr(0, locale.find_first_of("_.@-"))); };
  std::string_view locale;
  // The first of these that is not empty wins; one set to nothing counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale.empty()) locale = read(name);
  }
  // The plain locale asks for no language in particular, and then neither does the list.
  if (locale.empty() || code(locale) == "c" || code(locale) == "posix") return {};
  std::vector<std::string> codes;
  const auto add = [&](std::string_view entry) {
    if (!entry.empty() && std::ranges::find(codes, code(entry)) == codes.end()) codes.push_back(code(entry));
  };
  // LANGUAGE comes first and the locale last, without repeats: "es_MX:fr" with "es_ES.UTF-8" gives
  // es, fr. Empty entries are skipped, and the min on the prefix ends the loop cleanly when no
  // colon is left.
  for (std::string_view list = read("LANGUAGE"); !list.empty();) {
    const size_t colon = std::min(list.find(':'), list.size());
    add(list.substr(0, colon));
    list.remove_prefix(std::min(colon + 1, list.size()));
  }
  add(locale);
  return codes;
}

std::string SystemDescription() {
  // Zeroed, so the fields are still valid strings if uname fails.
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

}  // namespace qv
