/*
 * Tests that analytics events reach the cloud service only once it is ready, and under fixed
 * names. The scripted cloud keeps the callback of each dependency check, so a test decides when
 * the check ends and how, and it records the events sent.
 */
#include "services/analytics.h"

#include "packages/device/installed.h"
#include "packages/device/local_cloud.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

using namespace AnalyticsManager;

struct ScriptedCloud : LocalCloud {
  std::vector<std::function<void(const Dependencies&)>> checks;
  std::vector<AnalyticsEvent> events;

  // Left unanswered until the test calls the stored function, which holds the start in between.
  void CheckAndFixDependencies(std::function<void(const Dependencies&)> done) override { checks.push_back(done); }

  void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
};

class AnalyticsTest : public EngineTest {
 protected:
  ScriptedCloud& cloud = Install<CloudService, ScriptedCloud>();
};

TEST_F(AnalyticsTest, NothingIsSentUntilTheServicesAreReady) {
  CloudServicesInitializer::Initialize();
  // A second call while the check is still open must not start another.
  CloudServicesInitializer::Initialize();
  ASSERT_EQ(cloud.checks.size(), 1u);
  LogEvent_SceneLoaded("Early");
  cloud.checks[0]({CloudService::Dependencies::Outcome::Unavailable, "UpdateRequired"});
  LogEvent_SceneLoaded("After a failure");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("UpdateRequired")));
  // Events logged before the check ends, or after it failed, have not been sent.
  EXPECT_THAT(cloud.events, testing::IsEmpty());
  EXPECT_EQ(PushNotifications::Token(), "");

  // After a failure a new call does check again. An empty result stands for success.
  CloudServicesInitializer::Initialize();
  cloud.checks.at(1)({});
  EXPECT_TRUE(CloudServicesInitializer::IsReady());
  EXPECT_NE(PushNotifications::Token(), "");
}

TEST_F(AnalyticsTest, EventsCarryTheNamesThatReportsRelyOn) {
  CloudServicesInitializer::Initialize();
  cloud.checks.at(0)({});
  // Drops whatever the start itself may have logged.
  cloud.events.clear();
  LogEvent_LevelStart(1);
  LogEvent_UpgradePartPurchased("Turbo", 2, {CurrencyType::Diamond, 40});
  LogEvent_ADTVProgress(3);
  // The 0 brings no event; the 5 and the 100 bring one each.
  LogEvent_LegacyTuningRefund(0, 5, 100);
  const std::vector<AnalyticsEvent> expected{
      {"level_start", {{"level_name", "Level: 1"}, {"level", "1"}}},
      {"spend_virtual_currency",
       {{"item_name", "Upgrade: Turbo 2"}, {"virtual_currency_name", "Diamond"}, {"value", 40}}},
      {"AD TV Progress", {{"percent", 60}}},
      {"earn_virtual_currency",
       {{"virtual_currency_name", "Diamond"}, {"value", 5}, {"item_name", "Legacy tuning refund"}}},
      {"earn_virtual_currency",
       {{"virtual_currency_name", "Gold"}, {"value", 100}, {"item_name", "Legacy tuning refund gift"}}},
  };
  EXPECT_EQ(cloud.events, expected);
}

}  // namespace
}  // namespace qv
