#pragma once

#include <cstdint>

#include "packages/device/cloud.h"

namespace qv {

// Writes events to a file in the data folder, unless the player has declined. Nothing leaves the machine, and no push
// message reaches it.
class LocalCloud : public CloudService {
 public:
  static constexpr const char* kFileName = "analytics.log";
  static constexpr uintmax_t kMaxFileBytes = 128 * 1024;  // a full file replaces the one before it, as ".old"

  void CheckAndFixDependencies(std::function<void(const Dependencies&)> done) override { done({}); }

  bool HasDefaultApplication() const override { return true; }

  void LogEvent(const AnalyticsEvent& event) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void RequestNotificationPermission(std::function<void(const std::optional<std::string>&)> done) override;

 private:
  void Append(const std::string& line);

  bool failureReported = false;
};

}  // namespace qv
