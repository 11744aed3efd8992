/*
 * Declares the interface through which the game logs analytics and hears of push messages, with
 * the plain values that pass through it.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace qv {

struct AnalyticsEvent {
  using Parameter = std::pair<std::string, std::variant<int, std::string>>;

  std::string name;
  std::vector<Parameter> parameters;

  // Parameters are compared in order, so the same ones listed differently make unequal events.
  bool operator==(const AnalyticsEvent&) const = default;
};

struct PushMessage {
  std::optional<std::string> notificationTitle;
};

// Analytics and push messages. Its answers and events arrive on the main thread.
class CloudService {
 public:
  // A default-constructed value means available with no detail, so an implementation can answer
  // `{}` for success.
  struct Dependencies {
    enum class Outcome { Available, Unavailable, CheckFailed };

    Outcome outcome = Outcome::Available;
    std::string detail;  // the status's name, or the failure's text
  };

  Event<const std::string&> onTokenReceived;
  Event<const PushMessage&> onMessageReceived;

  virtual ~CloudService() = default;

  virtual void CheckAndFixDependencies(std::function<void(const Dependencies&)> done) = 0;
  virtual bool HasDefaultApplication() const = 0;
  virtual void LogEvent(const AnalyticsEvent& event) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // `done` gets an empty optional when there was no error, otherwise its text.
  virtual void RequestNotificationPermission(std::function<void(const std::optional<std::string>& error)> done) = 0;
};

CloudService& Cloud();

}  // namespace qv
