#pragma once

#include <string>

#include "app/economy/currency.h"

namespace qv {

// Until the cloud services are ready, all of these send nothing.
namespace AnalyticsManager {

void LogEvent_LevelStart(int level);
void LogEvent_LevelEnd(int level);
void LogEvent_VehiclePurchased(int vehicleID, const Pricing& pricing);
void LogEvent_UpgradePartPurchased(const std::string& partName, int partID, const Pricing& pricing);
void LogEvent_SceneLoaded(const std::string& sceneName);
void LogEvent_ADTVProgress(int progress);
void LogEvent_LegacyTuningRefund(int gold, int diamonds, int giftGold);
void SetUserProperty_Age(int age);

}  // namespace AnalyticsManager

class CloudServicesInitializer {
 public:
  static void Initialize();
  static bool IsReady();

 private:
  void Start();

  bool isReady = false;
  bool isInitializing = false;
};

class PushNotifications : public Trackable {
 public:
  static void Initialize();
  static const std::string& Token();  // empty until it has been received

 private:
  std::string token;
  bool isSubscribed = false;
};

}  // namespace qv
