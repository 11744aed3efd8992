/*
 * Talks to one pilot process in lines of JSON: Post writes a command, Collect reads its reply, and
 * the queries look through the widgets that the reply lists. Each query is a fresh round trip, so
 * two in a row may be asked without a frame passing between them.
 */
#include "tests/support/game/remote_player.h"

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace qv {

// The rectangle comes as left, top or bottom, width and height: 100, 40, 60, 20 has its centre at
// 130, 50.
RemotePlayer::Widget RemotePlayer::Widget::FromJson(const Json& json) {
  const auto rect = json["rect"].As<std::vector<float>>();
  return {json["name"].As<std::string>(), json["text"].As<std::string>(),
          Vec2(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2), json["usable"].As<bool>(), json["clipped"].As<bool>()};
}

RemotePlayer::RemotePlayer(std::string name, const std::filesystem::path& folder, int seed)
    : name(std::move(name)),
      logFile(folder / "log.txt"),
      process("quorvane-pilot", {"--data", folder, "--seed", std::to_string(seed)}, logFile) {}

// Replies carry no mark of their command, so there must be one Collect for each Post, in order.
Json RemotePlayer::Collect() {
  const Json reply = Json::Parse(process.ReadLine(), name);
  if (!reply["ok"].As<bool>()) throw std::runtime_error(name + ": " + reply["error"].As<std::string>());
  return reply;
}

// A later match replaces the one held only while that one is unusable, so the first usable match
// wins.
std::optional<RemotePlayer::Widget> RemotePlayer::Find(std::string_view widgetName) {
  std::optional<Widget> found;
  for (Widget& widget : Widgets()) {
    if (widget.name == widgetName && (!found || !found->usable)) found = std::move(widget);
  }
  return found;
}

bool RemotePlayer::CanTap(std::string_view widgetName) {
  const auto widget = Find(widgetName);
  return widget && widget->usable;
}

bool RemotePlayer::ShowsText(std::string_view fragment) {
  return std::ranges::any_of(
      Widgets(), [&](const Widget& each) { return ToUpper(each.text).find(ToUpper(fragment)) != each.text.npos; });
}

std::string RemotePlayer::TextOf(std::string_view widgetName) {
  const auto widget = Find(widgetName);
  if (!widget) throw std::runtime_error(fmt::format("There is no {} for {}", widgetName, Describe()));
  return widget->text;
}

std::string RemotePlayer::Describe() {
  constexpr size_t kLogBytes = 1000;
  std::string description = fmt::format("{} in scene {}:", name, Scene());
  for (const Widget& widget : Widgets()) {
    description += widget.usable ? fmt::format(" [{}]", widget.name) : fmt::format(" {:?}", widget.text);
  }
  const std::string log = ReadFile(logFile).value_or("");
  // Keeps the last 1000 bytes: a log of 2500 starts at 1500, one of 300 at 0.
  return description + "\n..." + log.substr(log.size() - std::min(log.size(), kLogBytes));
}

void RemotePlayer::Kill() { process.Stop(SIGKILL); }

}  // namespace qv
