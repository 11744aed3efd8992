/*
 * Drives cars on a simulated road and checks that upgrades, gear ratios, wheel sizes and stances
 * change their acceleration, top speed and braking as much as the panels state. A test spawns a
 * car, changes it through the controllers of its hub, measures it and compares the figures with
 * those of another set-up of the same car. Levels and ratios pass through the stored preferences
 * on the way, since a spawned car reads its set-up from there. That makes the order matter: save
 * first, then spawn or load, then measure.
 */
#include "engine/store/prefs.h"
#include "online/race/multiplayer_racing_mode_game_manager.h"
#include "tests/support/game/customized_car.h"

namespace qv {
namespace {

using CarUpgrading::Part;
using testing::ElementsAre;
using testing::HasSubstr;

class TuningTest : public CustomizedCar {
 protected:
  struct Figures {
    float secondsTo40, secondsTo100, topSpeed, metresToStop;
  };

  VehicleUpgradingAndTuningController& Upgrades() const { return *hub->vehicleUpgradingController; }

  // The level is set in memory, stored and applied, so it counts for the car now on the road as
  // well as for one spawned later.
  void Fit(Part part, int level) {
    Upgrades().properties[part] = level;
    Upgrades().Save(part);
    Upgrades().ApplyProperties();
  }

  // They are recorded as properties: see them with --gtest_output=json.
  Figures Measure(const std::string& name) {
    RollAt(0);
    Hold(Key::Up);
    Figures figures{.secondsTo40 = SecondsUntil([&] { return car->speed >= 40; })};
    figures.secondsTo100 = SecondsTo100();
    // Starting at 80% of the stated maximum leaves only the last stretch to gain, so that 45 s are
    // enough to settle. A car stated at 200 km/h starts at 160.
    RollAt(car->maxspeed * 0.8f);
    Hold(Key::Up);
    Run(45);
    figures.topSpeed = car->speed;
    figures.metresToStop = MetresToStopFrom100();
    RecordProperty(name, fmt::format("{:.2f} s, {:.2f} s, {:.1f} of {:.1f} km/h, {:.1f} m", figures.secondsTo40,
                                     figures.secondsTo100, figures.topSpeed, car->maxspeed, figures.metresToStop));
    return figures;
  }
};

class UpgradedCar : public TuningTest, public testing::WithParamInterface<int> {};

// Each tier is held against the one before it, not against stock, so the gains have to compound.
// Four steps of more than 3% put the top speed of tier 4 at over 1.03^4 = 1.126 times stock, and
// four of 2% bring the time to 100 km/h below 0.98^4 = 0.922 of it.
TEST_P(UpgradedCar, EveryTierIsFeltOnTheRoadAsItsStatsSay) {
  Spawn(GetParam());
  Figures last = Measure("stock");
  for (int tier = 1; tier <= 4; ++tier) {
    SCOPED_TRACE(tier);
    for (const Part part : CarUpgrading::kParts) Fit(part, tier);
    // A second spawn makes the measured car one that loaded its levels from the store, rather than
    // one that was changed in place.
    Spawn(GetParam());
    const Figures now = Measure(fmt::format("tier{}", tier));
    // This figure is worked out from the saved levels alone, without the car, so the check against
    // it ties what is promised to what is driven.
    const float stated = Upgrades().CalculateProperties(Upgrades().GetSavedProperties()).maxSpeed;
    EXPECT_LT(now.secondsTo100, last.secondsTo100 * 0.98f);
    EXPECT_GT(now.topSpeed, last.topSpeed * 1.03f);
    EXPECT_NEAR(now.topSpeed, stated, stated * 0.02f);
    EXPECT_LT(now.metresToStop, last.metresToStop * 0.98f);
    last = now;
  }
}

TEST_P(UpgradedCar, NoStanceUpsetsItAtFullPower) {
  using Suspension = VehicleSuspensionsController;
  Spawn(GetParam());
  for (const Part part : CarUpgrading::kParts) Fit(part, 4);
  Suspension& suspension = *hub->vehicleSuspensionsController;
  // A pointer to member picks the same end of all three ranges in a pass. Two stances are tried,
  // everything at its minimum and everything at its maximum; mixtures of the two are not.
  for (const auto end : {&SettingRange::min, &SettingRange::max}) {
    const float camber = Suspension::kCamber.*end, height = Suspension::kHeight.*end, scale = Suspension::kScale.*end;
    suspension.settings = {camber, height, 0, scale, camber, height, 0, scale};
    suspension.ApplyProperties();
    // Three situations: pulling away from rest, accelerating at 120 km/h and braking from the top
    // speed.
    for (const auto& [kmh, pedal] : {std::pair(0.f, Key::Up), {120, Key::Up}, {car->maxspeed, Key::Down}}) {
      SCOPED_TRACE(fmt::format("{} m of travel at {} km/h", height, kmh));
      RollAt(kmh);
      Run(kmh == 0 ? 1 : 0.3);
      Hold(pedal);
      // Right, left and right again for up to 0.7 s each, with the opposite key let go at each
      // change, so that the car is thrown from one side to the other.
      for (const bool right : {true, false, true}) {
        Hold(Key::Right, right);
        Hold(Key::Left, !right);
        // RunUntil is given the failure as its goal, so the expected result is that the goal is
        // not met in time. Slip counts only above 45 km/h, because at a crawl a slight sideways
        // motion already makes a large angle.
        EXPECT_FALSE(RunUntil([&] { return Tilt() > 10 || (car->speed > 45 && std::abs(SlipAngle()) > 15); }, 0.7));
      }
    }
    RollAt(100);
    Hold(Key::Up);
    Run(3);
    // Gaining 30 km/h in 3 s is beyond a car whose body drags on the ground, which the tilt and
    // slip checks would not notice.
    EXPECT_GT(car->speed, 130) << "it scrapes along the road";
  }
}

// An online race ranks no time that is faster than any car could have driven it.
TEST_P(UpgradedCar, NoneOutrunsTheFastestCarThatARaceBelievesIn) {
  Spawn(GetParam());
  for (const Part part : CarUpgrading::kParts) Fit(part, 4);
  Spawn(GetParam());
  car->useNOS = true;
  car->NoSConsumption = 1e6f;  // s to empty the tank: it never does
  // It starts at its normal maximum, so the 30 s have to add only what the nitro gives.
  RollAt(car->maxspeed);
  VehicleScene::Instance().mobileInputs.SetInput(1, 0, 0, 0, 0, 1);  // flat out, on nitro
  Run(30);
  // This shows that the nitro worked. Without it the upper bound below would also pass for a car
  // that got no boost.
  EXPECT_GT(car->speed, car->maxspeed) << "on nitro";
  EXPECT_LT(car->speed, MultiplayerRacingModeGameManager::fastestCar);
  RecordProperty("kmh", fmt::format("{:.1f} of {:.1f}", car->speed, car->maxspeed));
}

// Range leaves out its end, so each test of the suite runs for the cars 0 to 11.
INSTANTIATE_TEST_SUITE_P(Catalogue, UpgradedCar, testing::Range(0, 12));

TEST_F(TuningTest, EachPartAloneGivesTheTopSpeedItPromises) {
  for (const Part part : {Part::Engine, Part::Turbine, Part::ECU, Part::Gearbox}) {
    // The part of the round before was saved, and the next spawn would load it too; clearing the
    // store keeps each part alone.
    Prefs::DeleteAll();
    Spawn(0);
    Fit(part, 4);
    // The stated speed has to rise first. A part without effect would otherwise pass the next
    // check, with road and statement agreeing on the stock speed.
    EXPECT_GT(car->maxspeed, car->stock.maxSpeed * 1.03f);
    EXPECT_NEAR(Measure(std::string(Name(part))).topSpeed, car->maxspeed, car->maxspeed * 0.02f) << Name(part);
  }
}

TEST_F(TuningTest, RatiosTradePullForSpeedFromTheNextSetUp) {
  Spawn(2);  // its four driven wheels can use all the pull
  VehicleGearRatiosManager& gearbox = *hub->vehicleGearRatiosManager;
  const Figures stock = Measure("stock");
  const float stockRatio = car->finalRatio;
  // The setters change only the manager's values. The car takes them over when they have been
  // saved and the hub loads them again.
  const auto measureSaved = [&](const std::string& name) {
    gearbox.Save();
    hub->LoadAndApplyProperties();
    return Measure(name);
  };

  gearbox.SetFinalRatio(gearbox.FinalRatioRange().max);
  // The new ratio is set but not yet loaded, so the car still has its old one.
  EXPECT_EQ(car->finalRatio, stockRatio);
  const Figures low = measureSaved("short");
  // A higher final ratio multiplies the pull at the wheels, but the engine reaches its limit at a
  // lower road speed.
  EXPECT_LT(low.secondsTo40, stock.secondsTo40 * 0.9f);
  EXPECT_LT(low.topSpeed, stock.topSpeed * 0.85f);

  gearbox.SetFinalRatio(gearbox.FinalRatioRange().min);
  const Figures high = measureSaved("long");
  EXPECT_GT(high.secondsTo40, stock.secondsTo40 * 1.1f);
  EXPECT_GT(high.topSpeed, stock.topSpeed * 1.02f);

  const float first = gearbox.RatioRange(0).min;
  gearbox.SetRatio(0, first);
  // The final drive is still at its minimum here, so the two effects add up: more than 1.1 times
  // 1.1, or 1.21 times the stock time to 40 km/h.
  EXPECT_GT(measureSaved("longFirst").secondsTo40, high.secondsTo40 * 1.1f);
  // Fitting a part applies the upgrades to the car again, which must not put the stock gears back.
  Fit(Part::Engine, 2);
  EXPECT_EQ(car->gears[0].maxRatio, first);

  gearbox.Reset();
  // The stored keys have to go as well, or the load that follows would bring the old ratios back.
  EXPECT_FALSE(Prefs::Has("VEHICLE_FinalRatio2") || Prefs::Has("VEHICLE_GearRatio_2_0"));
  hub->LoadAndApplyProperties();
  EXPECT_EQ(car->finalRatio, stockRatio);
}

// What is free to change, each to one end of its range. Shorter ones make the car turn its engine faster at a speed.
struct FreeTuning {
  const char* name;
  // Chooses which set of expectations the test applies to this tuning.
  bool shorter;
  // It is handed the hub when it runs, because the car is spawned only inside Measure and there is
  // none yet when the table is built.
  std::function<void(VehicleCustomizationsController&)> apply;
};

const FreeTuning kFreeTunings[]{
    {"final drive lowest", false,
     [](auto& hub) {
       hub.vehicleGearRatiosManager->SetFinalRatio(hub.vehicleGearRatiosManager->FinalRatioRange().min);
     }},
    {"final drive highest", true,
     [](auto& hub) {
       hub.vehicleGearRatiosManager->SetFinalRatio(hub.vehicleGearRatiosManager->FinalRatioRange().max);
     }},
    {"top gear lowest", false,
     [](auto& hub) {
       VehicleGearRatiosManager& gears = *hub.vehicleGearRatiosManager;
       // Gears count from 0, so the top one of six is 5. Only that one changes here, and the lower
       // gears pull as before.
       const int top = int(gears.properties.ratios.size()) - 1;
       gears.SetRatio(top, gears.RatioRange(top).min);
     }},
    {"every gear highest", true,
     [](auto& hub) {
       VehicleGearRatiosManager& gears = *hub.vehicleGearRatiosManager;
       for (int i = 0; i < std::ssize(gears.properties.ratios); ++i) gears.SetRatio(i, gears.RatioRange(i).max);
     }},
    {"smallest wheels", true,
     [](auto& hub) {
       // A smaller wheel turns more often over the same distance, which acts like a higher ratio.
       // At 0.9 of the size, say, the engine turns 1 / 0.9 = 1.11 times as fast at a given speed.
       hub.vehicleSuspensionsController->SetFrontScale(VehicleSuspensionsController::kScale.min);
       hub.vehicleSuspensionsController->SetRearScale(VehicleSuspensionsController::kScale.min);
     }},
    {"largest wheels", false,
     [](auto& hub) {
       hub.vehicleSuspensionsController->SetFrontScale(VehicleSuspensionsController::kScale.max);
       hub.vehicleSuspensionsController->SetRearScale(VehicleSuspensionsController::kScale.max);
     }},
};

class FreelyTunedCar : public TuningTest, public testing::WithParamInterface<int> {
 protected:
  struct Drive {
    float secondsTo40, secondsTo100, secondsTo150, topSpeed, metresToStop;
    float stated, inTopGear;  // by the panel, and beside the top gear's slider
  };

  // Every car is measured from the same start: set up afresh, saved and loaded, and left to settle.
  Drive Measure(const std::string& name, const std::function<void(VehicleCustomizationsController&)>& tune) {
    Prefs::DeleteAll();
    Spawn(GetParam());
    // This must come after the spawn, which replaces the car, and before the save, as the load
    // below would otherwise drop the new ratios.
    tune(*hub);
    hub->vehicleGearRatiosManager->Save();
    hub->LoadAndApplyProperties();
    Run(0.5);
    const int top = int(car->gears.size()) - 1;
    // Initialisers in braces run in the order written, so these are five drives one after the
    // other, followed by two readings of the stated speeds.
    const Drive drive{.secondsTo40 = SecondsTo(40),
                      .secondsTo100 = SecondsTo(100),
                      .secondsTo150 = SecondsTo(150),
                      .topSpeed = TopSpeedReached(),
                      .metresToStop = MetresToStopFrom100(),
                      .stated = car->TopSpeed(),
                      .inTopGear = car->TopSpeedInGear(top, car->gears[top].maxRatio, car->finalRatio)};
    RecordProperty(
        name, fmt::format("{:.2f} s, {:.2f} s, {:.2f} s, {:.1f} km/h where {:.1f} was stated and {:.1f} read, {:.1f} m",
                          drive.secondsTo40, drive.secondsTo100, drive.secondsTo150, drive.topSpeed, drive.stated,
                          drive.inTopGear, drive.metresToStop));
    return drive;
  }

  float SecondsTo(float kmh) {
    // Each call starts again from rest, so the time to 100 km/h does not include the earlier run
    // to 40.
    RollAt(0);
    Hold(Key::Up);
    return SecondsUntil([&] { return car->speed >= kmh; }, 60);
  }

  // It settles there from below, or from above when the gearing would take it further than the air allows.
  float TopSpeedReached() {
    const float stated = car->TopSpeed();
    // With 200 km/h stated, the first run starts at 180 and is accepted if it ends within 4 km/h
    // of 200. If not, a second one comes down from 210, and its result is returned whether it fits
    // or not, for the caller to judge.
    for (const float start : {0.9f, 1.05f}) {
      RollAt(stated * start);
      Hold(Key::Up);
      Run(40);
      if (std::abs(car->speed - stated) < stated * 0.02f) break;
    }
    return car->speed;
  }
};

// A longer gearing must not save the car a change of gear on the way to a speed, or it would be quicker there too.
TEST_P(FreelyTunedCar, TradesPullForSpeedAndNeverBeatsTheFirstEngineUpgrade) {
  const Drive stock = Measure("stock", [](auto&) {});
  // Fit reaches the new car through the fixture's own hub, so the argument is not needed. It saves
  // the level, which therefore survives the load in Measure.
  const Drive upgraded = Measure("engine1", [&](auto&) { Fit(Part::Engine, 1); });

  for (const FreeTuning& tuning : kFreeTunings) {
    SCOPED_TRACE(tuning.name);
    const Drive tuned = Measure(tuning.name, tuning.apply);
    EXPECT_NEAR(tuned.topSpeed, tuned.stated, tuned.stated * 0.02f);
    EXPECT_NEAR(tuned.topSpeed, tuned.inTopGear, tuned.inTopGear * 0.02f);
    // Where the tyres are already at their limit, a shorter gearing gains nothing.
    constexpr float kFrames = 3 / 60.f;
    // The tolerance is 3 / 60 = 0.05 s: if stock takes 3.00 s to 40 km/h, a shorter gearing has to
    // stay below 3.05 s.
    if (tuning.shorter) {
      EXPECT_LT(tuned.topSpeed, stock.topSpeed * 0.97f);
      EXPECT_LT(tuned.secondsTo40, stock.secondsTo40 + kFrames) << "it pulls harder, or as hard";
    } else {
      EXPECT_GT(tuned.topSpeed, stock.topSpeed * 1.01f);
      for (const auto to : {&Drive::secondsTo40, &Drive::secondsTo100, &Drive::secondsTo150}) {
        EXPECT_GT(tuned.*to, stock.*to - kFrames) << "it runs faster, and so pulls no harder";
      }
    }
    // These two hold for every tuning in the table: what is free may come close to the first
    // engine upgrade, but neither reach its top speed nor match its time to 100 km/h.
    EXPECT_LT(tuned.topSpeed, upgraded.topSpeed);
    EXPECT_GT(tuned.secondsTo100, upgraded.secondsTo100);
    EXPECT_GT(tuned.metresToStop, stock.metresToStop * 0.98f) << "its brakes are the same";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FreelyTunedCar, testing::Range(0, 12));

TEST_F(TuningTest, LevelsAddUpFromStockHoweverOftenTheyAreApplied) {
  Spawn(0);
  // Both tables are cut down to a stock row and one level. The columns after the id are
  // percentages for torque, top speed and weight, as the details text below spells out.
  Upgrades().enginesLevels = {{0}, {1, 20, 10, -10}};
  Upgrades().turbinesLevels = {{0}, {1, 5, 2, 4}};
  Upgrades().gearboxLevels = {{0}, {.id = 1, .gearShiftingTimeChangePercentage = 300}};
  for (const Part part : {Part::Engine, Part::Turbine, Part::Gearbox}) Fit(part, 1);
  // The level is changed in memory only. Setup has to bring back the saved 1, and applying
  // everything once more must not stack on what was applied before.
  Upgrades().properties.engineID = 0;
  Upgrades().Setup();
  // Percentages are summed before they are applied to stock: 20 + 5 gives 1.25, where compounding
  // would give 1.2 * 1.05 = 1.26. Likewise 10 + 2 gives 1.12 for speed, and -10 + 4 gives 0.94 for
  // mass.
  EXPECT_FLOAT_EQ(car->maxEngineTorque, car->stock.maxEngineTorque * 1.25f);
  EXPECT_FLOAT_EQ(car->maxspeed, car->stock.maxSpeed * 1.12f);
  EXPECT_FLOAT_EQ(car->rigid->mass, car->stock.mass * 0.94f);
  EXPECT_EQ(car->gearShiftingDelay, 0.5f);
  EXPECT_EQ(Upgrades().GetPartDetailsText(Part::Engine, 1), "Torque: +20%\nMax Speed: +10%\nWeight: -10%");
  // The nitro table was not replaced, so these texts come from the levels the car was spawned
  // with.
  EXPECT_EQ(Upgrades().GetPartDetailsText(Part::Nitro, 1), "Boost: 2.5s\nRefill: 20s");
  EXPECT_EQ(Upgrades().GetPartDetailsText(Part::Nitro, 0), "No nitro");
}

TEST_F(TuningTest, FaultyLevelsAreReportedAndLeaveTheCarStock) {
  // The bad id has to be stored before the spawn, which is when the levels are read.
  Prefs::SetInt("VEHICLE0ECU", 9);
  Spawn(0);
  EXPECT_THAT(log.TakeWarnings(),
              testing::Contains(HasSubstr("saved ECU id 9 has no level entry; reverting to default 0.")));
  // The fallback to 0 applies to the car alone; the stored id is left as it was.
  EXPECT_EQ(Prefs::GetInt("VEHICLE0ECU"), 9);

  // This level names a boost time and leaves its other fields at their defaults, which is not
  // enough for nitro to work, so it is refused with a single error.
  Upgrades().nitroLevels = {{0}, {.id = 1, .nitroTime = 3}};
  Fit(Part::Nitro, 1);
  EXPECT_FALSE(car->useNOS);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nitro disabled")));

  Upgrades().nitroLevels.clear();
  Upgrades().Setup();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no upgrade level tables")));
  // With the table empty there is no row for level 1, so the id drops to 0 as well.
  EXPECT_EQ(Upgrades().properties.nitroID, 0);
}

}  // namespace
}  // namespace qv
