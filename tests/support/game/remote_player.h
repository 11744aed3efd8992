#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tools/process/child_process.h"

namespace qv {

// One player's whole game, in a pilot process of its own (docs/pilot.md). Its time is moved by OnlineTest alone.
class RemotePlayer {
 public:
  struct Widget {
    std::string name;
    std::string text;
    Vec2 centre;
    bool usable;
    bool clipped;

    static Widget FromJson(const Json& json);
  };

  const std::string name;

  // The folder holds its config.json.
  RemotePlayer(std::string name, const std::filesystem::path& folder, int seed);

  // A command that takes no time: `Ask("pref", "MAIN_CASH")["value"]`. Throws when it fails.
  Json Ask(const auto&... words) {
    Post(words...);
    return Collect();
  }

  // The same in two halves, so that several players can work at once.
  void Post(std::string_view command, const auto&... arguments) {
    process.WriteLine("[" + (Quoted(command) + ... + ("," + Quoted(arguments))) + "]");
  }

  Json Collect();

  Json State() { return Ask("state"); }

  int Scene() { return State()["scene"].As<int>(); }

  void SetKey(std::string_view key, bool down) { Ask("key", key, down); }

  // Of the visible widgets of that name, one that a tap would reach if there is one.
  std::optional<Widget> Find(std::string_view widgetName);

  std::vector<Widget> Widgets() { return Ask("ui")["widgets"].As<std::vector<Widget>>(); }

  bool CanTap(std::string_view widgetName);
  bool ShowsText(std::string_view fragment);  // in any case
  std::string TextOf(std::string_view widgetName);

  // For a failure's message: what is on its screen, and how its log ends.
  std::string Describe();

  bool IsAlive() const { return process.IsRunning(); }

  // Without a word to the server, which gives it up seven seconds later.
  void Kill();

 private:
  static std::string Quoted(const auto& value) {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
      return fmt::format("{}", value);
    } else {
      return fmt::format("{:?}", std::string_view(value));
    }
  }

  const std::filesystem::path logFile;
  ChildProcess process;
};

}  // namespace qv
