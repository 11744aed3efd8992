/*
 * Gives tests flat ground, a car driven by posted key events, and ways to run the clock while
 * watching it. TakeWheel must come before the helpers that move or read the car. Most measurements
 * begin with RollAt, which clears the keys and puts the car back on the start line.
 */
#pragma once

#include "engine/input/input.h"
#include "packages/vehicle/car_rig.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/engine_test.h"

namespace qv {

inline CarController& PlainCar(const CarSpec& spec = {}) {
  return *Instantiate({"Car", [&](Object& root) { RigCar(root, spec, {}); }}).Get<CarController>();
}

// Level ground without end, and one player's car on it that is driven by keys.
class TestTrack : public EngineTest {
 protected:
  TestTrack() {
    // A slab 1 thick centred at -0.5, so the surface lies at height 0.
    Wall({0, -0.5f, 0}, {4000, 1, 40000});
    VehicleScene::Instance().SetBehavior(Behavior::Highway);
  }

  void TakeWheel(CarController& taken) {
    car = taken;
    VehicleScene::Instance().RegisterPlayer(taken, true, true);
    Run(0.5);
  }

  Object& Wall(Vec3 position, Vec3 size) {
    return Build([=](Object& wall) { wall.Add<BoxCollider>(Vec3(), size); }, position);
  }

  // From the start line, with no key held.
  void RollAt(float kmh, float yaw = 0) {
    Input::ReleaseAll();
    Frames(8);
    car->Transport({}, AngleAxis(yaw, kUp));
    Frames(2);
    // Speed is given directly to the body, along the nose: 90 km/h becomes 25 m/s.
    car->rigid->SetVelocity(car->Owner().Forward() * (kmh / kKmhPerMetreSecond));
    Frames(2);
  }

  static void Hold(Key key, bool down = true) { Input::Post(KeyEvent{key, down}); }

  static void Release(Key key) { Hold(key, false); }

  void Tap(Key key) {
    Hold(key);
    // Keeps the key down for a frame before it is released.
    Frames();
    Release(key);
    Frames();
  }

  // Infinite if it has not come true by the limit.
  float SecondsUntil(const std::function<bool()>& done, double limit = 20) {
    const double start = Clock::Now();
    return RunUntil(done, limit) ? float(Clock::Now() - start) : INFINITY;
  }

  // The least and the most that a reading comes to in that time.
  Vec2 RangeOver(double seconds, const std::function<float()>& reading) {
    // Starts inside out, so the first reading replaces both ends.
    Vec2 range{INFINITY, -INFINITY};
    for (const double end = Clock::Now() + seconds; Clock::Now() < end;) {
      Frames();
      // The reading is called twice a frame, so one with side effects must bear repeating.
      range = {std::min(range.x, reading()), std::max(range.y, reading())};
    }
    return range;
  }

  float Swing(double seconds, const std::function<float()>& reading) {
    const Vec2 range = RangeOver(seconds, reading);
    return range.y - range.x;
  }

  float SecondsTo100() {
    RollAt(0);
    Hold(Key::Up);
    return SecondsUntil([&] { return car->speed >= 100; });
  }

  float MetresToStopFrom100() {
    // Starts slightly too fast and coasts down, so that the brakes go on just as the speed passes
    // 100.
    RollAt(101);
    EXPECT_TRUE(RunUntil([&] { return car->speed <= 100; }));
    const float start = Place().z;
    Hold(Key::Down);
    EXPECT_TRUE(RunUntil([&] { return car->speed < 0.5f; }));
    return Place().z - start;
  }

  Vec3 Place() const { return car->Owner().Position(); }

  Vec3 Velocity() const { return car->rigid->Velocity(); }

  // In degrees.
  float Yaw() const { return DeltaAngle(0, EulerAngles(car->Owner().Rotation()).y); }

  float Tilt() const { return AngleBetween(car->Owner().Up(), kUp); }

  // The angle from the direction of travel to the nose: moving at 10 degrees while pointing at 30
  // gives 20. At a standstill the travel angle is 0, leaving the yaw.
  float SlipAngle() const { return DeltaAngle(Degrees(std::atan2(Velocity().x, Velocity().z)), Yaw()); }

  Ref<CarController> car;
};

}  // namespace qv
