/*
 * Follows vehicle settings from the preferences into a running game. Old tuning keys are written
 * by hand, then traced through the refund's calculation, the balances, the notice and a second
 * launch, while a new player's balances must stay untouched. Customization levels are stored
 * before the road is loaded, then read back from the car in two scenes and felt in its speed. Each
 * step depends on the preferences being in place before the launch or scene that reads them.
 */
#include "app/economy/currency.h"
#include "engine/store/prefs.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "garage/tuning/legacy_tuning_refund.h"
#include "tests/support/game/highway_test.h"

namespace qv {
namespace {

using SavedTuningTest = HighwayTest;

// Gold is x and diamonds are y, so one comparison covers both currencies.
IVec2 Balances() {
  return {CurrencyManager::GoldCurrency().GetBalance(), CurrencyManager::DiamondCurrency().GetBalance()};
}

TEST_F(SavedTuningTest, OldTuningIsRefundedAndAnnouncedExactlyOnce) {
  Launch();
  for (const auto& [key, value] : {std::pair("3maxSpeedLevel", 2),
                                   {"3engineTorqueLevel", 9},
                                   {"3isNosEnabled", 1},
                                   {"4brakingTorqueLevel", -1},
                                   {"5isNosEnabled", 0},
                                   {"77maxSpeedLevel", 4}}) {
    Prefs::SetInt(std::string("VEHICLE_TUNING_PARAMS") + key, value);
  }
  // Vehicles 3, 4 and 5 count, even with values of -1 and 0. Vehicle 2 has no keys, and 77 is not
  // asked about, so its key must also outlive the refund.
  EXPECT_EQ(LegacyTuningRefund::Calculate({2, 3, 4, 5}).VehiclesWithData, 3);
  // Taken before the notice is awaited, so that it holds the old balances plus the 80,000 gold and
  // 500 diamonds due.
  const IVec2 refunded = Balances() + IVec2(80000, 500);
  Prefs::SetInt("USER_SELECTED_AGE_2", 30);
  Prefs::SetInt("PRIVACY_CONSENT", 1);
  Await("the notice", [&] { return Shows("DestroyDialog"); });
  EXPECT_EQ(Balances(), refunded);
  Tap("DestroyDialog");
  Await("the amounts", [&] { return ShowsText("80 000") && ShowsText("500"); });
  Tap("OnContinueButtonClicked");
  EXPECT_FALSE(Prefs::Has("VEHICLE_TUNING_PARAMS3maxSpeedLevel"));
  EXPECT_TRUE(Prefs::Has("VEHICLE_TUNING_PARAMS77maxSpeedLevel"));
  EXPECT_EQ(Prefs::GetInt("LEGACY_TUNING_REFUND_GOLD"), 30000);

  // An old key turns up again after the refund. The next launch must neither pay nor announce it a
  // second time.
  Prefs::SetInt("VEHICLE_TUNING_PARAMS3maxSpeedLevel", 2);
  pilot->Frames();
  LaunchToHome();
  pilot->Wait(1);
  EXPECT_FALSE(Shows("DestroyDialog"));
  EXPECT_EQ(Balances(), refunded);
}

TEST_F(SavedTuningTest, ANewPlayerIsRefundedNothing) {
  LaunchToHome();
  EXPECT_TRUE(LegacyTuningRefund::HasRun());
  EXPECT_EQ(Balances(), IVec2(1000, 20));
  EXPECT_FALSE(Shows("DestroyDialog"));
}

TEST_F(SavedTuningTest, TheSavedCarTakesToTheRoadAndItsNitroFiresFromTheHud) {
  LaunchToHome();
  for (const char* key : {"VEHICLE0NITRO", "VEHICLE0ENGINE", "VEHICLE_SPOILER_ID_0"}) Prefs::SetInt(key, 4);
  const auto expectSavedCar = [] {
    const auto& hub = *Scenes::Find<VehicleCustomizationsController>();
    const CarController& car = *hub.Owner().Get<CarController>();
    EXPECT_EQ(hub.Look().spoiler.spoilerID, 4);
    EXPECT_GT(car.maxEngineTorque, car.stock.maxEngineTorque * 1.3f);
  };
  StartOnEmptyRoad();
  expectSavedCar();

  // Both runs start from the same SendCar. The Up key is not released in between, so the second
  // run has throttle and nitro, and the gain of more than 10 comes from the nitro.
  const auto speedAfter = [&](auto start) {
    SendCar(1.85f, 100);
    start();
    pilot->Wait(2);
    return Car().speed;
  };
  const float plain = speedAfter([&] { pilot->SetKey(Key::Up, true); });
  EXPECT_GT(speedAfter([&] { Tap("BoostSpeed"); }), plain + 10);
  // Two seconds of nitro should be gone: with a consumption of 10, for example, 100 * (1 - 2 / 10)
  // leaves 80, give or take 5.
  EXPECT_NEAR(Car().NoS, 100 * (1 - 2 / Car().NoSConsumption), 5);

  LoadScene(8);
  expectSavedCar();
}

}  // namespace
}  // namespace qv
