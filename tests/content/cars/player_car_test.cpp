/*
 * Tests the first car of the catalogue as a whole: lamps, mirrors, levels of detail, dashboard,
 * driver and wheels. The fixture sets up the content, a camera rig and the car. Tests then write
 * straight to the car's or camera's fields, run some frames so that the components can respond,
 * and read the result from the car's named parts.
 */
#include "app/player_vehicles_manager.h"
#include "app/settings/settings_manager.h"
#include "content/cars/car_model.h"
#include "content/cars/modeller/finishes.h"
#include "content/cars/modeller/interior.h"
#include "content/content.h"
#include "engine/host/application.h"
#include "engine/host/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "gameplay/player_car/car_look_controller.h"
#include "gameplay/player_car/vehicle_dashboard_controller.h"
#include "gameplay/player_car/wheel_caliper.h"
#include "packages/avatar/driver_avatar.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/test_track.h"

namespace qv {
namespace {

// The starter car on flat ground, with its pedals in the test's hands.
class PlayerCarTest : public TestTrack {
 protected:
  PlayerCarTest() {
    // Content comes first, since the car made below is instantiated from it. The camera rig is a
    // separate object, so its lens is not among the car's children.
    RegisterContent();
    VehicleScene::Instance().SetBehavior(Behavior::Street);

    Build([this](Object& rig) {
      camera = rig.Add<CarCamera>();
      camera->pivot = rig.AddChild("Pivot");
      camera->lens = camera->pivot->Add<Camera>();
    });
    car = PlayerVehiclesManager::Instance()->InstantiateVehicleByID(0, {}, {});
    car->externalController = true;
    Frames(2);
  }

  // The result is dereferenced unchecked, so the name must be that of a part the car has.
  Object& Part(std::string_view name) const { return *car->Owner().FindDescendant(name); }

  template <class T>
  T& Find() const {
    return *car->Owner().GetInChildren<T>();
  }

  // Reads the red channel of the first material, and counts a material that is not emissive as
  // dark whatever emission colour it still holds.
  float Glow(std::string_view lamp) const {
    const Material& material = *Part(lamp).Get<MeshRenderer>()->slots[0].material;
    return material.emissive ? material.emission.r : 0;
  }

  void Switch(bool headlights, bool brake) {
    car->highBeamHeadLightsOn = headlights;
    car->brakeInput = brake;
    Frames(3);
  }

  void SetMirrors(bool on) {
    // The event carries no value, so the setting must be stored before it is raised for listeners
    // to find the new one.
    SettingsManager::Instance()->settings.enableCarsMirrors = on;
    SettingsManager::OnMirrorsSettingsChanged.Raise();
    Frames(3);
  }

  // Counts the cameras under the car that draw into a target. Search::All includes the inactive
  // ones, which tells a mirror that is resting from one that was never made.
  size_t RearViews(Search search) const {
    return std::ranges::count_if(car->Owner().GetAllInChildren<Camera>(search),
                                 [](Camera* lens) { return bool(lens->target); });
  }

  Ref<CarCamera> camera;
};

TEST_F(PlayerCarTest, TailLampsServeTheHeadlightsAndTheBrakesInAnyOrder) {
  const auto& fromAfar = Part("Middle Model").Get<MeshRenderer>()->lamps;  // what the other players see
  Switch(true, false);
  const float lit = Glow("Tail Lamps");
  EXPECT_GT(lit, 0);
  EXPECT_GT(Glow("Head Lamps"), 0);
  EXPECT_EQ(Glow("Brake Lamps"), 0);
  EXPECT_GT(fromAfar[Circuit::Head], 0);
  // The brake circuit seen from afar may already glow with the headlights on, so braking is
  // checked as an increase over this value, not against zero.
  const float tailGlow = fromAfar[Circuit::Brake];
  Switch(true, true);
  const float braking = Glow("Tail Lamps");
  EXPECT_GT(braking, lit);
  EXPECT_GT(Glow("Brake Lamps"), 0);
  EXPECT_GT(fromAfar[Circuit::Brake], tailGlow);

  // Goes through all four combinations, starting from both on. The levels must equal the ones
  // measured above exactly, so nothing may be left over from the step before. Braking without
  // headlights has to be as bright as braking with them.
  for (const auto& [headlights, brake] : {std::pair{false, true}, {true, true}, {true, false}, {false, false}}) {
    Switch(headlights, brake);
    EXPECT_EQ(Glow("Tail Lamps"), brake ? braking : headlights ? lit : 0) << headlights << brake;
    EXPECT_EQ(Part("Light Sources").ActiveSelf(), headlights);
  }
}

TEST_F(PlayerCarTest, TheInteriorAndTheMirrorsAreDrawnOnlyFromTheDriversSeat) {
  EXPECT_EQ(RearViews(Search::All), 0u);
  SetMirrors(true);
  // Switching on twice must not add a second mirror camera; the count of 1 after the loop checks
  // this.
  SetMirrors(true);
  for (const bool inside : {false, true, false}) {
    camera->cameraMode = inside ? CarCamera::CameraMode::FPS : CarCamera::CameraMode::TPS;
    Frames(2);
    EXPECT_EQ(Part("Needle").Get<MeshRenderer>()->Enabled(), inside);
    EXPECT_EQ(Part("Glass").Get<MeshRenderer>()->Enabled(), !inside);
    EXPECT_EQ(Part("Helmet").ActiveSelf(), !inside);
    EXPECT_EQ(RearViews(Search::Active), size_t(inside));
  }
  EXPECT_EQ(RearViews(Search::All), 1u);
  SetMirrors(false);
  // Switching the mirrors off removes the camera altogether, as even the inactive ones are counted
  // here.
  EXPECT_EQ(RearViews(Search::All), 0u);
}

TEST_F(PlayerCarTest, AtTheLowestQualityTheDrivenCarIsPlainFromOutsideAndWholeFromTheSeat) {
  VehicleScene::Instance().activePlayerVehicle = car;
  ASSERT_TRUE(VehicleScene::Instance().activePlayerCamera);
  const MeshRenderer& paint = *Part("Paint").Get<MeshRenderer>();
  const MeshRenderer& middle = *Part("Middle Model").Get<MeshRenderer>();
  // The normal distances are noted before the quality changes, so that the loop can tell whether
  // they are restored.
  const float paintTo = paint.visibleTo, middleFrom = middle.visibleFrom;
  for (const auto& [quality, inside] : {std::pair{0, false}, {0, true}, {2, false}, {0, false}}) {
    Renderer::Settings().quality = quality;
    camera->cameraMode = inside ? CarCamera::CameraMode::FPS : CarCamera::CameraMode::TPS;
    Frames(2);
    // Plain means that the paint is visible up to 0, so never, and the middle model from 0 on. The
    // last pair repeats the first, after quality 2 has put the normal distances back.
    const bool plain = quality == 0 && !inside;
    EXPECT_EQ(paint.visibleTo, plain ? 0 : paintTo) << quality << inside;
    EXPECT_EQ(middle.visibleFrom, plain ? 0 : middleFrom) << quality << inside;
  }
}

TEST_F(PlayerCarTest, TheNeedleFollowsItsStepsAndStopsAtTheLast) {
  camera->cameraMode = CarCamera::CameraMode::FPS;
  auto& speed = Find<VehicleDashboardController>().speed;
  speed.rotationSteps = {{0, {}}, {100, {0, 0, 90}}, {200, {0, 0, 120}}};
  // With the car's component disabled, the speeds written below are not replaced by the real one.
  car->SetEnabled(false);
  // Between steps the angle is interpolated: 5 gives 90 * 5 / 100 = 4.5, and 150 gives 90 + 30 *
  // 0.5 = 105. Beyond 200 it stays at 120. The order matters, since at 0 the needle is expected
  // where 260 left it, while the text does change.
  for (const auto& [kmh, angle, text] :
       {std::tuple{5.f, 4.5f, "05"}, {150.f, 105.f, "150"}, {260.f, 120.f, "260"}, {0.f, 120.f, "00"}}) {
    car->speed = kmh;
    Frames(2);
    EXPECT_NEAR(EulerAngles(speed.arrowGO->LocalRotation()).z, angle, 0.1f);
    EXPECT_EQ(speed.text->text, text);
  }
}

TEST_F(PlayerCarTest, TheDriverSteersWithBothHandsAndReachesForTheLeverToShift) {
  const auto& driver = Find<DriverAvatar>();
  // The hand is taken to be at the end of the forearm, and the gap is its distance from the thing
  // it should hold.
  const auto gap = [&](const DriverAvatar::Arm& arm, const Object& held) {
    return glm::distance(arm.lower->PointToWorld(kForward * driver.forearmLength), held.Position());
  };
  car->inputs.steerInput = 1;
  Run(1);
  // Steering to the right turns the wheel clockwise, which lifts the left grip above the right
  // one.
  EXPECT_GT(driver.left.grip->Position().y, driver.right.grip->Position().y + 0.1f);
  EXPECT_LT(gap(driver.left, *driver.left.grip), 0.02f);
  EXPECT_LT(gap(driver.right, *driver.right.grip), 0.02f);

  car->throttleInput = 1;
  ASSERT_TRUE(RunUntil([&] { return driver.gearText->text == "2"; }));
  // The hand is at the lever only briefly, so the test polls for that moment, and then for the
  // return to the wheel, allowing a second for each.
  EXPECT_TRUE(RunUntil([&] { return gap(driver.right, *driver.gearKnob) < 0.04f; }, 1));
  EXPECT_TRUE(RunUntil([&] { return gap(driver.right, *driver.right.grip) < 0.02f; }, 1));
}

TEST_F(PlayerCarTest, ACalliperSteersWithItsWheelButDoesNotSpin) {
  const CarWheel& wheel = *car->frontRightWheel;
  // As a child of the wheel model the calliper would turn with it, so the follower has to cancel
  // the spin and keep the steering.
  Object& calliper = wheel.wheelModel->AddChild("Calliper");
  auto& follower = calliper.Add<WheelCaliper>();
  follower.wheelCollider = wheel.wheelCollider;
  follower.brakeDisk = wheel.wheelModel;
  Frames();
  car->throttleInput = 0.4f;
  car->steerInput = 1;
  Run(1.5);
  // Unless the wheel is clearly steered and the car is rolling, the comparison below would prove
  // little.
  ASSERT_GT(wheel.wheelCollider->steerAngle, 10);
  ASSERT_GT(car->speed, 2);
  EXPECT_LT(AngleBetween(calliper.Rotation(), car->Owner().Rotation() * Euler(0, wheel.wheelCollider->steerAngle, 0)),
            1);
  EXPECT_LT(glm::distance(calliper.Position(), wheel.wheelModel->Position()), 0.001f);
}

TEST_F(PlayerCarTest, WithTheMirrorsOffTheCabinsMirrorIsDarkGlass) {
  App().screenSize = {64, 64};
  camera->cameraMode = CarCamera::CameraMode::FPS;
  Frames(2);
  // The driver's lens is switched off after the cabin has had its frames, leaving the eye below to
  // take the photograph.
  camera->lens->SetEnabled(false);
  const std::string& path = PlayerVehiclesManager::Instance()->GetVehicleByID(0)->vehiclePath;
  const Pose mirror = Interior::Layout(CarModel::Keep(path)->design).mirror;
  const Quat facing = car->Owner().Rotation() * mirror.rotation;
  const Vec3 glass = car->Owner().Position() + car->Owner().Rotation() * mirror.position;
  // From 0.6 away, a view of 2 degrees spans about 2 * 0.6 * tan(1°) = 0.02, so the picture holds
  // a small patch around the middle of the glass and nothing of its frame.
  Build([](Object& eye) { eye.Add<Camera>().fieldOfView = 2; }).SetPose(glass - facing * kForward * 0.6f, facing);
  Frames(2);
  const Color seen = Offscreen::Photograph().At({32, 32});
  EXPECT_LT(std::max({seen.r, seen.g, seen.b}), 0.2f);
}

}  // namespace
}  // namespace qv
