/*
 * Checks the driving camera's views, glides, shake and drag on an empty road, and then a separate
 * orbiting camera fed with raw finger events. The driving tests change the mode through the
 * modifier and read the outcome from the car's rig or from the main camera. Glides and shakes take
 * time, so the waits between a change and its check are part of each test.
 */
#include "engine/render/camera.h"

#include "app/settings/settings_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_modifier.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/game/highway_test.h"

namespace qv {
namespace {

using enum CameraModifier::CameraMode;

class DrivingCamera : public HighwayTest {
 protected:
  void SetUp() override {
    StartOnEmptyRoad();
    pilot->Wait(0.5);
  }

  static CameraModifier& Views() { return *CameraModifier::Instance(); }

  static CarCamera& Rig() { return *VehicleScene::Instance().activePlayerCamera; }

  // Samples one moment, half a second on. The comparison with zero is exact, so the smallest
  // offset left over counts as shaking.
  bool Shakes() {
    pilot->Wait(0.5);
    return Camera::Main()->Owner().LocalPosition() != Vec3(0);
  }
};

TEST_F(DrivingCamera, StepsThroughSevenViewsAndSkipsThoseNotOnOffer) {
  for (int number = 1; number <= 7; ++number, Views().NextCameraMode()) {
    pilot->Wait(0.3);
    EXPECT_EQ(Views().CurrentCameraModeNumber(), number);
    EXPECT_EQ(Car().isInteriorCamera, number == 3);
    const bool onBoard = number == 3 || number == 4;
    // From on board the car itself surrounds the eye, so the point looked for is 30 ahead of it
    // instead.
    const Vec3 seen = Camera::Main()->WorldToScreen(CarPosition() + kUp * 0.7f + kForward * (onBoard ? 30.f : 0));
    EXPECT_TRUE(seen.z > 0 && Rect({0, 0}, {1280, 720}).Contains(Vec2(seen))) << number;
    EXPECT_EQ(glm::distance(Camera::Main()->Owner().Position(), CarPosition()) < 2.5f, onBoard) << number;
  }
  // Three of the seven views are withdrawn, so the step from Hood wraps round to number 1.
  Rig().offersTop = Rig().offersCinematic = Rig().offersFixed = false;
  Views().SetCameraMode(Hood);
  Views().NextCameraMode();
  EXPECT_EQ(Views().CurrentCameraModeNumber(), 1);
}

TEST_F(DrivingCamera, GlidesOnlyBetweenChaseViewsAndAChangeEndsTheIntro) {
  const Vec3 far = Rig().tpsOffset, close = Views().tps1Data.offset;
  Views().SetCameraMode(TPS1);
  pilot->Frames(3);
  // After three frames the glide has left the far offset but is still over 0.1 short of the close
  // one.
  EXPECT_TRUE(Rig().tpsOffset.z > far.z && Rig().tpsOffset.z < close.z - 0.1f);
  // No frame runs between these two changes, so the far offset must be back at once, without a
  // glide.
  Views().SetCameraMode(Interior);
  Views().SetCameraMode(TPS);
  EXPECT_NEAR(Rig().tpsOffset.z, far.z, 0.01f);

  Views().BeginIntro();
  pilot->Wait(0.5);
  EXPECT_EQ(Rig().tpsOffset, close);
  // The way back takes 1 second, so half a second later the offset is midway; choosing a view then
  // cuts it short.
  Views().EndIntro(1);
  pilot->Wait(0.5);
  EXPECT_NEAR(Rig().tpsOffset.z, (far.z + close.z) / 2, 0.05f);
  Views().SetCameraMode(TPS);
  EXPECT_TRUE(Rig().orbitsInTps);
  EXPECT_NEAR(Rig().tpsOffset.z, far.z, 0.01f);
}

TEST_F(DrivingCamera, ShakesOnlyFromBehindAtSpeedAndWhenWanted) {
  SendCar(1.8f, 50);
  EXPECT_FALSE(Shakes());
  SendCar(1.8f, 170);
  EXPECT_TRUE(Shakes());
  Views().SetCameraMode(Hood);
  EXPECT_FALSE(Shakes());
  // Shaking again here proves that the view stopped it, and not a loss of speed.
  Views().SetCameraMode(TPS);
  EXPECT_TRUE(Shakes());
  SettingsManager::Instance()->settings.cameraShakeEnabled = false;
  // Writing the field announces nothing, so the event is raised by hand.
  SettingsManager::OnCameraShakeChanged.Raise();
  EXPECT_FALSE(Shakes());
}

TEST_F(DrivingCamera, IsSwungByADragAndComesBack) {
  pilot->Drag({500, 450}, {800, 450}, 0.3);
  pilot->Wait(0.5);
  EXPECT_GT(AngleBetween(Camera::Main()->Owner().Forward(), kForward), 60);
  pilot->Wait(3);
  EXPECT_LT(AngleBetween(Camera::Main()->Owner().Forward(), kForward), 10);
}

using OrbitCamera = EngineTest;

TEST_F(OrbitCamera, TurnsWithOneFingerAndClosesInWithTwo) {
  const Object& eye = Build([](Object& root) { root.Add<CameraController>(); }, {0, 0, -5});
  const auto touch = [&](int finger, FingerEvent::Phase phase, float x) {
    Input::Post(FingerEvent{finger, phase, {x, 300}});
    Run(1);
  };
  touch(0, FingerEvent::Phase::Down, 100);
  // A drag of 1000 pixels turns the eye by 10 degrees and keeps its distance of 5.
  touch(0, FingerEvent::Phase::Move, 1100);
  EXPECT_NEAR(EulerAngles(eye.Rotation()).y, 10, 0.1f);
  EXPECT_NEAR(glm::length(eye.Position()), 5, 0.01f);
  touch(1, FingerEvent::Phase::Down, 1000);
  // The fingers go from 100 to 1100 pixels apart, which halves the distance.
  touch(1, FingerEvent::Phase::Move, 0);
  EXPECT_NEAR(glm::length(eye.Position()), 2.5f, 0.05f);
}

}  // namespace
}  // namespace qv
