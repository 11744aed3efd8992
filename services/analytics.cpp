/*
 * Turns game events into calls to the cloud service, and brings that service up. Initialize starts
 * a check of the dependencies, and its callback goes on to Start, which settles isReady, sends the
 * stored age and sets up the push messages. Events pass through Send, which drops them while
 * isReady is false: nothing is queued for later. The flags and the push token live in service
 * objects that the static functions share.
 */
#include "services/analytics.h"

#include "app/player_age.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "packages/device/cloud.h"

namespace qv {
namespace {

void Send(const AnalyticsEvent& event) {
  if (CloudServicesInitializer::IsReady()) Cloud().LogEvent(event);
}

// Sends the level twice, both times as text: level 7 gives "Level: 7" and "7".
void LogLevel(const char* event, int level) {
  Send({event, {{"level_name", fmt::format("Level: {}", level)}, {"level", std::to_string(level)}}});
}

void LogSpendVirtualCurrency(const std::string& item, const Pricing& pricing) {
  const char* currency = pricing.currencyType == CurrencyType::Diamond ? "Diamond" : "Gold";
  Send({"spend_virtual_currency",
        {{"item_name", item}, {"virtual_currency_name", currency}, {"value", pricing.amount}}});
}

void LogEarnVirtualCurrency(const char* currency, int amount, const char* item) {
  // An empty part of a refund sends no event: 500 gold, 0 diamonds and 100 gift gold make two
  // events, not three.
  if (amount <= 0) return;
  Send({"earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", amount}, {"item_name", item}}});
}

}  // namespace

namespace AnalyticsManager {

void LogEvent_LevelStart(int level) { LogLevel("level_start", level); }

void LogEvent_LevelEnd(int level) { LogLevel("level_end", level); }

void LogEvent_VehiclePurchased(int vehicleID, const Pricing& pricing) {
  LogSpendVirtualCurrency(fmt::format("Vehicle: {}", vehicleID), pricing);
}

void LogEvent_UpgradePartPurchased(const std::string& partName, int partID, const Pricing& pricing) {
  LogSpendVirtualCurrency(fmt::format("Upgrade: {} {}", partName, partID), pricing);
}

void LogEvent_SceneLoaded(const std::string& sceneName) { Send({"screen_view", {{"screen_name", sceneName}}}); }

// Progress counts in fifths: 3 is sent as 60 percent, 5 as 100.
void LogEvent_ADTVProgress(int progress) { Send({"AD TV Progress", {{"percent", progress * 20}}}); }

void LogEvent_LegacyTuningRefund(int gold, int diamonds, int giftGold) {
  LogEarnVirtualCurrency("Gold", gold, "Legacy tuning refund");
  LogEarnVirtualCurrency("Diamond", diamonds, "Legacy tuning refund");
  LogEarnVirtualCurrency("Gold", giftGold, "Legacy tuning refund gift");
}

// A call made too early is lost, but Start sends the stored age once the services are up.
void SetUserProperty_Age(int age) {
  if (CloudServicesInitializer::IsReady()) Cloud().SetUserProperty("Age", std::to_string(age));
}

}  // namespace AnalyticsManager

void CloudServicesInitializer::Initialize() {
  auto& self = Service<CloudServicesInitializer>();
  // The exchange lets the first caller through and turns away others while its check is pending.
  // The flag is a separate one from isReady, because the check answers through a callback.
  if (self.isReady || std::exchange(self.isInitializing, true)) return;

  Cloud().CheckAndFixDependencies([&self](const CloudService::Dependencies& dependencies) {
    using enum CloudService::Dependencies::Outcome;
    // Cleared whatever the outcome, so that after a failed check a later Initialize can try again.
    self.isInitializing = false;
    switch (dependencies.outcome) {
      case Available: return self.Start();
      case Unavailable: return Log::Error("[CloudServices] The dependencies are unavailable: {}", dependencies.detail);
      case CheckFailed: return Log::Error("[CloudServices] The dependency check failed: {}", dependencies.detail);
    }
  });
}

bool CloudServicesInitializer::IsReady() { return Service<CloudServicesInitializer>().isReady; }

void CloudServicesInitializer::Start() {
  // Must come before the age is sent, since SetUserProperty_Age looks at isReady. Without a
  // default application it stays false, and another Initialize runs the check and Start again.
  isReady = Cloud().HasDefaultApplication();
  AnalyticsManager::SetUserProperty_Age(PlayerAge::Stored());
  PushNotifications::Initialize();
  Log::Info("[CloudServices] The services are initialised.");
}

void PushNotifications::Initialize() {
  auto& self = Service<PushNotifications>();
  // Start can run more than once, so this flag keeps the handlers from being subscribed twice and
  // the permission from being requested twice.
  if (std::exchange(self.isSubscribed, true)) return;

  // A newer token replaces the one before, so Token() gives the last one received.
  Cloud().onTokenReceived.Subscribe(self, [&self](const std::string& token) {
    self.token = token;
    Log::Info("[PushNotifications] Token received.");
  });
  Cloud().onMessageReceived.Subscribe(self, [](const PushMessage& message) {
    // Only a message with a notification title is logged; one without it passes silently.
    if (message.notificationTitle) Log::Info("[PushNotifications] Message received: {}", *message.notificationTitle);
  });
  Cloud().RequestNotificationPermission([](const std::optional<std::string>& error) {
    if (error) return Log::Error("[PushNotifications] The permission request failed: {}", *error);
    Log::Info("[PushNotifications] Permission requested.");
  });
}

const std::string& PushNotifications::Token() { return Service<PushNotifications>().token; }

}  // namespace qv
