/*
 * Records analytics as lines of text in one local file, which is set aside when full. User
 * properties are logged as events, so the consent check in LogEvent covers them as well.
 */
#include "packages/device/local_cloud.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/host/application.h"
#include "packages/device/installed.h"
#include "packages/device/local_consent.h"

namespace qv {

CloudService& Cloud() { return InstalledOr<CloudService, LocalCloud>(); }

void LocalCloud::LogEvent(const AnalyticsEvent& event) {
  // Only a stored refusal stops the log. Before the player has answered, StoredAnswer() is empty,
  // which does not equal false.
  if (App().dataFolder.empty() || LocalConsent::StoredAnswer() == false) return;
  std::string line = fmt::format("{}\t{}", WallClock::UtcNow().time_since_epoch().count(), event.name);
  for (const auto& [name, value] : event.parameters) {
    line += '\t' + name + '=' + std::visit([](const auto& shown) { return fmt::format("{}", shown); }, value);
  }
  Append(line + '\n');
}

void LocalCloud::SetUserProperty(const std::string& name, const std::string& value) {
  LogEvent({"user_property", {{name, value}}});
}

void LocalCloud::RequestNotificationPermission(std::function<void(const std::optional<std::string>&)> done) {
  done({});
  onTokenReceived.Raise("local");
}

void LocalCloud::Append(const std::string& line) {
  const std::filesystem::path file = App().dataFolder / kFileName;
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(file, missing);
  // At 131,000 bytes, a line of 100 would pass the limit of 131,072, so the file is renamed first.
  // A file that does not exist yet skips this. Passing the error code keeps a failed rename from
  // throwing.
  if (!missing && size + line.size() > kMaxFileBytes) std::filesystem::rename(file, file.string() + ".old", missing);

  // The flush brings a write error to light before the stream is tested.
  const bool written = bool(std::ofstream(file, std::ios::app) << line << std::flush);
  if (!written && !std::exchange(failureReported, true)) Log::Warning("[Analytics] Cannot write {}.", file.string());
}

}  // namespace qv
