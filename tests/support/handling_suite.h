/*
 * Drives each car given as a parameter through acceleration, braking, lane changes, abuse,
 * parking, collisions and drifting, and holds the results to fixed limits. SetUp builds the car
 * and hands it to the track, whose helpers press keys and step the clock. The tests then read
 * place, speed, yaw and slip back from the car. Figures pass through Noted on their way into an
 * expectation, so that they are recorded even when the check fails.
 */
#pragma once

#include <fmt/core.h>

#include "tests/support/test_track.h"

// What every car must do. A test program includes this once, and instantiates `Handling` with its cars. The figures
// measured are recorded as properties: see them with --gtest_output=json.
namespace qv {

struct CarOnTest {
  std::string name;
  std::function<CarController&()> make;
  Vec2 secondsTo100{2, 12};  // at least, at most

  friend void PrintTo(const CarOnTest& car, std::ostream* out) { *out << car.name; }
};

class Handling : public TestTrack, public testing::WithParamInterface<CarOnTest> {
 protected:
  void SetUp() override { TakeWheel(GetParam().make()); }

  // Returns its argument so that it can wrap a reading inside an expectation. Within one test a
  // repeated name overwrites the earlier value, so a figure noted in a loop keeps its last round
  // only.
  static float Noted(const std::string& name, float value) {
    RecordProperty(name, fmt::format("{:.2f}", value));
    return value;
  }

  // As a run on the highway sets the car up.
  void UseHighwayAssist() {
    car->enableHighwayControls = true;
    car->baseSteerAngle = 20;
    car->highspeedsteerAngle = 12;
  }
};

TEST_P(Handling, PullsAwayAndStops) {
  // A car that never gets to 100 yields infinity here, which passes the lower bound and fails the
  // upper.
  const float seconds = Noted("secondsTo100", SecondsTo100());
  EXPECT_GT(seconds, GetParam().secondsTo100.x);
  EXPECT_LT(seconds, GetParam().secondsTo100.y);
  EXPECT_NEAR(Place().x, 0, 0.05f);

  const float metres = Noted("metresToStop", MetresToStopFrom100());
  // A car with stock grip above 1 may stop in as little as 26 metres, any other in 32 at the
  // least.
  EXPECT_GT(metres, car->stock.grip > 1 ? 26 : 32);
  EXPECT_LT(metres, 45);
  EXPECT_NEAR(Yaw(), 0, 0.5f);
}

TEST_P(Handling, ReachesItsTopSpeedAndRunsTrueAndSmoothThere) {
  Hold(Key::Up);
  EXPECT_LT(Noted("secondsToTop", SecondsUntil([&] { return car->speed > car->maxspeed * 0.95f; }, 60)), 60);
  // The wait above ends at 95% of top speed, so this gives the car time to cover the rest and
  // settle before its swings are measured.
  Run(20);
  EXPECT_NEAR(Noted("topSpeed", car->speed), car->maxspeed, car->maxspeed * 0.05f);
  EXPECT_LT(Swing(1, [&] { return car->speed; }), 0.3f);
  EXPECT_LT(Swing(1, [&] { return car->engineRPM; }), 20);
  EXPECT_LT(Swing(1, [&] { return Place().y; }), 0.001f);

  const Vec3 start = Place();
  // Covering 1000 metres in 30 seconds takes an average of 33.3 m/s, or 120 km/h. The assertion is
  // fatal because the straying below means nothing over a shorter way.
  ASSERT_TRUE(RunUntil([&] { return Place().z > start.z + 1000; }, 30));
  EXPECT_LT(Noted("metresStrayed", std::abs(Place().x - start.x)), 0.5f);
}

TEST_P(Handling, ChangesLaneQuicklyAndEndsStraight) {
  constexpr float kLane = 3.7f;
  UseHighwayAssist();
  for (const float kmh : {90.f, 200.f, car->maxspeed}) {
    SCOPED_TRACE(kmh);
    RollAt(kmh);
    Hold(Key::Up);
    Hold(Key::Right);
    // Lets go of the key before the lane is reached, by looking 0.28 seconds ahead: at 5 m/s
    // sideways that is 1.4 metres, so the key is released at 2.3 metres of the 3.7.
    float seconds = SecondsUntil([&] { return Place().x + Velocity().x * 0.28f > kLane; });
    Release(Key::Right);
    seconds += SecondsUntil([&] { return Velocity().x < 0.5f && std::abs(Yaw()) < 1; });
    // Top speed differs from car to car, so it is noted as 999 to give the property the same name
    // for all of them.
    EXPECT_LT(Noted(fmt::format("secondsToChangeLaneAt{}", kmh == 90 || kmh == 200 ? kmh : 999), seconds), 1.3f);
    EXPECT_LT(Noted("wander", Swing(2, [&] { return Place().x; })), 0.15f);
    EXPECT_NEAR(Noted("across", Place().x), kLane, 0.6f);
    EXPECT_NEAR(Yaw(), 0, 0.1f);
  }
}

TEST_P(Handling, NoSteeringRollsItAndNoBrakingSpinsIt) {
  float worstTilt = 0, worstSlip = 0;
  // Three presets, three speeds and three pedals make 27 runs, each with its own trace so that a
  // failure names its combination.
  for (const int behavior : {Behavior::Street, Behavior::Drift, Behavior::Highway}) {
    VehicleScene::Instance().SetBehavior(behavior);
    for (const float kmh : {50.f, 120.f, car->maxspeed}) {
      for (const Key pedal : {Key::Up, Key::Down, Key::Space}) {
        SCOPED_TRACE(fmt::format("preset {} at {} km/h, key {}", behavior, kmh, int(pedal)));
        RollAt(kmh);
        car->enableHighwayControls = behavior == Behavior::Highway && pedal != Key::Space;
        Hold(pedal);
        const bool slides = pedal == Key::Space || behavior == Behavior::Drift;
        bool right = false;
        // The keys swap sides at every stroke, beginning and ending with right, so the car is
        // thrown about for 4.3 seconds with no pause between.
        for (const float seconds : {1.5f, 0.2f, 0.3f, 0.3f, 0.5f, 0.5f, 1.f}) {
          right = !right;
          Hold(Key::Right, right);
          Hold(Key::Left, !right);
          const float slip = RangeOver(seconds, [&] {
                               worstTilt = std::max(worstTilt, Tilt());
                               // Slip counts only when rolling forward above 45; otherwise the
                               // reading is 0, since the direction of travel says little when slow
                               // or reversing. Tilt is gathered on every reading all the same.
                               return car->speed > 45 && car->direction > 0 ? std::abs(SlipAngle()) : 0;
                             }).y;
          EXPECT_LT(slip, slides ? 70 : 12);
          if (!slides) worstSlip = std::max(worstSlip, slip);
        }
      }
    }
  }
  Noted("worstSlip", worstSlip);
  EXPECT_LT(Noted("worstTilt", worstTilt), 8);
}

TEST_P(Handling, RestsOnTheHandbrakeAndLandsSettled) {
  Object& slope = Wall({100, 20, 0}, {30, 1, 30});
  slope.SetRotation(Euler(10, 0, 4));
  Hold(Key::Space);
  // The slab is 1 thick, so its local point at height 0.5 is the middle of its upper face. The car
  // is set there with the slab's own rotation, all wheels towards the surface.
  for (const Pose& spot : {Pose{}, Pose{slope.PointToWorld({0, 0.5f, 0}), slope.Rotation()}}) {
    car->Transport(spot.position, spot.rotation);
    Run(3);
    const Vec3 rest = Place();
    EXPECT_LT(RangeOver(10, [&] { return glm::distance(Place(), rest); }).y, 0.002f) << spot.position.x;
  }

  // Also lets go of the handbrake, which is still held from above. The drop then starts 2 metres
  // up at 20 m/s, which is 72 km/h, and the last check allows a loss of about 10.
  RollAt(0);
  car->Owner().SetPosition({0, 2, 0});
  car->rigid->SetVelocity({0, 0, 20});
  ASSERT_TRUE(RunUntil([&] { return Place().y < 0; }));
  EXPECT_LT(Noted("rebound", RangeOver(0.8, [&] { return Place().y; }).y), 0.06f);
  EXPECT_LT(Swing(1, [&] { return Place().y; }), 0.01f);
  EXPECT_NEAR(Yaw(), 0, 0.2f);
  EXPECT_GT(car->speed, 62);
}

TEST_P(Handling, GlancesOffABarrierAndPassesThroughNothing) {
  // The barrier is 0.4 wide about x = 4.2, so its near face is at 4.0. A car whose centre passes
  // 3.6 has gone into it.
  Wall({4.2f, 0.5f, 0}, {0.4f, 1, 4000});
  const auto hitBarrier = [&](float kmh, float yaw) {
    RollAt(kmh, yaw);
    Hold(Key::Up);
    // The expected outcome is that the time runs out: none of the three conditions may come true
    // within 1.5 seconds.
    EXPECT_FALSE(RunUntil([&] { return Place().x > 3.6f || Place().y > 0.4f || Tilt() > 20; }, 1.5))
        << kmh << " km/h at " << yaw << "°";
  };
  for (const auto& [kmh, yaw] : {std::pair(120.f, 8.f), {200.f, 15.f}, {400.f, 10.f}}) {
    hitBarrier(kmh, yaw);
    // The launch may be faster than the car's own top speed, so the share to be kept is taken from
    // the lower of the two.
    EXPECT_GT(car->speed, std::min(kmh, car->maxspeed) * 0.75f);
    EXPECT_NEAR(Noted(fmt::format("yawOffBarrier{}", yaw), Yaw()), -2.5f, 3.5f);
  }
  for (const float kmh : {150.f, 250.f, 400.f, 500.f}) {
    // Fifteen angles at each of four speeds, up to head-on at 90 degrees.
    for (float yaw = 20; yaw <= 90; yaw += 5) hitBarrier(kmh, yaw);
  }

  RollAt(500);
  Object& oncoming = Wall({-0.6f, 0.9f, 60}, {1.8f, 1.4f, 4.4f});
  Body& body = oncoming.Add<Body>();
  body.mass = 1500;
  body.frozen = Body::kPositionY | Body::kRotationX | Body::kRotationZ;
  // The car comes at 500 km/h, about 139 m/s, and the block at 30 m/s towards it, so the 60 metres
  // between them are gone in under 0.4 seconds, well within the second watched below.
  body.SetVelocity({0, 0, -30});
  float closingSpeed = 0;
  car->OnCrashed.Subscribe(oncoming,
                           [&](const Collision&, float speed) { closingSpeed = std::max(closingSpeed, speed); });
  EXPECT_LT(RangeOver(1, [&] { return Place().y; }).y, 0.5f);
  EXPECT_GT(closingSpeed, 130);
  EXPECT_LT(car->speed, 300);
}

TEST_P(Handling, HoldsADriftThatCanBeSteered) {
  VehicleScene::Instance().SetBehavior(Behavior::Drift);
  RollAt(70);
  Hold(Key::Up);
  // Infinity lets the first steering value pass the comparisons with the one before it.
  Vec2 last{INFINITY, INFINITY};  // slip angle, and how sharply its path bends
  for (const float steering : {1.f, 0.6f, -1.f}) {
    SCOPED_TRACE(steering);
    VehicleScene::Instance().mobileInputs.steerInput = steering;
    Run(2);
    const Vec3 before = Velocity();
    // Multiplying by the sign of the steering makes a slide to either side read as positive, so
    // one pair of limits serves both.
    const Vec2 slip = RangeOver(1, [&] { return SlipAngle() * glm::sign(steering); });
    EXPECT_GT(slip.x, 15);
    EXPECT_LT(slip.y, 50);
    EXPECT_TRUE(car->driftingNow);
    EXPECT_GT(car->rearLeftWheel->Skid(), 0.5f);
    EXPECT_GT(car->speed, 40);
    EXPECT_LT(car->speed, 150);
    // The cross product over the old speed leaves the new speed times the sine of the angle
    // turned, that is, the sideways velocity gained in the second just measured. Slip keeps its
    // sign here, so both figures must fall as the steering goes from 1 through 0.6 to -1.
    const Vec2 now{SlipAngle(), glm::cross(before, Velocity()).y / glm::length(before)};
    EXPECT_LT(now.x, last.x - 5);
    EXPECT_LT(now.y, last.y - 1);
    last = now;
    Noted(fmt::format("drift{}", steering), now.x);
    Noted(fmt::format("driftSpeed{}", steering), car->speed);
  }
  VehicleScene::Instance().mobileInputs.steerInput = 0;
  Run(2.5);
  EXPECT_NEAR(SlipAngle(), 0, 3);
}

}  // namespace qv
