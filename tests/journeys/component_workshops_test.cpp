// The decorations, add-ons and sound settings that none of the game's own scenes has a place for.
#include "content/workshops/workshops.h"
#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/offscreen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "gameplay/career/levels_manager.h"
#include "gameplay/decorations/ui_switch.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/game/game_test.h"
#include "tests/support/recording.h"
#include "vehicle_fx/sound/motorvoice.h"

namespace qv {
namespace {

using Dunmarrow::Motorvoice;

class ComponentWorkshop : public GameTest {
 protected:
  void Open(int workshop) {
    LaunchToHome();
    LoadScene(workshop);
    ExpectTidy();
  }

  // Searches the roots and what lies below them, and returns the first match. A missing name
  // throws, so callers can use the result without checking it.
  static Object& Named(std::string_view name) {
    for (Object* root : Scenes::Active().Roots()) {
      if (Object* found = root->name == name ? root : root->FindDescendant(name)) return *found;
    }
    throw PilotError(fmt::format("there is no {}", name));
  }

  static CarController& Player() { return *VehicleScene::Instance().activePlayerVehicle; }

  static Motorvoice& Engine() { return *Ref(Player().Owner().GetInChildren<Motorvoice>(Search::Active)); }

  Recording Listen(double seconds) {
    Audio::StartRecording();
    pilot->Wait(seconds);
    return Recording(Audio::StopRecording());
  }
};

TEST_F(ComponentWorkshop, DecorationsTurnFlowGlowAndBear) {
  Open(Workshop::Decorations);
  // Speeds are in degrees per second, so in the half second below the Sky Wheel has to turn by 45
  // / 2 = 22.5.
  const std::tuple<const char*, Vec3, float> rotators[] = {
      {"Jib", kUp, 30}, {"Sky Wheel", kForward, 45}, {"Blade", kRight, 200}};
  for (const auto& [name, axis, speed] : rotators) {
    const Quat before = Named(name).Rotation();
    pilot->Wait(0.5);
    // The turn is multiplied on the right, which makes it one about the object's own axis, however
    // the object is tilted.
    EXPECT_LT(AngleBetween(Named(name).Rotation(), before * AngleAxis(speed / 2, axis)), 0.5f) << name;
  }

  const Material& water = *Named("Pond").Get<MeshRenderer>()->slots[0].material;
  const float flowed = water.textureOffset.y;
  pilot->Wait(0.5);
  // Repeat brings the difference back into the range from 0 to 1, in case the offset wrapped in
  // between: from 0.9 to 0.15 is -0.75, which becomes 0.25.
  EXPECT_NEAR(Repeat(water.textureOffset.y - flowed, 1), 0.25f, 0.01f);
  EXPECT_NEAR(Named("Crate").Position().y, 1.5f, 0.1f) << "on the table";

  // Taken before the tap, so the same material has to light up when the switch is thrown.
  const Material& glass = *Named("Lantern").Get<MeshRenderer>()->slots[0].material;
  const auto& baking = *Named("Baking").Get<Dunmarrow::UISwitch>();
  EXPECT_EQ(baking.handle->anchoredPosition, baking.offPos);
  Tap("Baking");
  EXPECT_EQ(baking.handle->anchoredPosition, baking.onPos);
  EXPECT_EQ(baking.background->color, baking.onColor);
  EXPECT_FLOAT_EQ(glass.emission.r, 2);
}

TEST_F(ComponentWorkshop, TheShoreIsInTheDepthTextureOnlyWhileItIsSolidAndWhereItShows) {
  Open(Workshop::Decorations);
  const Camera& camera = *Camera::Main();
  const auto isNearestAt = [&](Vec3 point) {
    // The depth texture shows what was last drawn, so a frame is needed after each change of the
    // shore.
    Offscreen::Draw();
    const Vec3 onScreen = camera.WorldToScreen(point);
    // The depth texture has half the resolution of the screen, hence the division by 2.
    const float nearness = camera.depthTexture->ReadBack().At(IVec2(Vec2(onScreen) / 2.f)).r;
    // Nearness is 1 at the camera and 0 at the far plane. With a far plane at 1000, a value of
    // 0.99 means a depth of 10, which has to match that of the point itself.
    return std::abs((1 - nearness) * camera.farClip - onScreen.z) < 0.5f;
  };
  constexpr Vec3 kWater{0, 1, 0}, kFoam{3, 1, 0}, kClearShore{4.7f, 1, 0};
  EXPECT_TRUE(isNearestAt(kWater));
  EXPECT_TRUE(isNearestAt(kFoam));
  // Even while the shore is solid, the part of it that cannot be seen must not cover what lies
  // behind.
  EXPECT_FALSE(isNearestAt(kClearShore));
  Tap("Solid shore");
  // The tap ends the solid state, and the foam leaves the depth texture with it.
  EXPECT_FALSE(isNearestAt(kFoam));
}

TEST_F(ComponentWorkshop, OneFingerOrbitsAndTwoZoomButNotOverTheToolbar) {
  using enum FingerEvent::Phase;
  Open(Workshop::Decorations);
  const Object& eye = Camera::Main()->Owner();
  const auto yawAfterDragging = [&](Vec2 from) {
    pilot->Drag(from, from + Vec2(100, 0), 0.3);
    // The camera glides on after the finger has gone, so the angle is read once it has come to
    // rest.
    pilot->Wait(1.5);
    return EulerAngles(eye.Rotation()).y;
  };
  const float distance = glm::distance(eye.Position(), kUp);
  const float yaw = yawAfterDragging({400, 400});
  // A drag of 100 pixels turns the view by 20 degrees, or 0.2 for each pixel.
  EXPECT_NEAR(yaw, 20, 1.5f);
  // This drag begins over the toolbar, so the yaw has to stay where the first one left it.
  EXPECT_NEAR(yawAfterDragging({1060, 620}), yaw, 1.5f);
  EXPECT_NEAR(glm::distance(eye.Position(), kUp), distance, 0.01f);

  pilot->Finger(1, Down, {500, 400});
  pilot->Finger(2, Down, {600, 400});
  // The game has to see both fingers at their first places, 100 pixels apart, before one of them
  // moves; the zoom comes from the change to 500.
  pilot->Frames();
  pilot->Finger(2, Move, {1000, 400});
  pilot->Wait(1.5);
  EXPECT_NEAR(glm::distance(eye.Position(), kUp) / distance, 0.8f, 0.02f);
}

TEST_F(ComponentWorkshop, AddOnsSetUpASceneAroundACarThatStandsInIt) {
  Open(Workshop::AddOns);
  EXPECT_EQ(&Player().Owner(), &Named("Player"));
  EXPECT_EQ(VehicleScene::Instance().BehaviorIndex(), Behavior::Drift);

  Tap("SwapCamera");
  pilot->SetKey(Key::Up, true);
  // Half a second of steering takes the car off its line, so that the check of x below shows the
  // camera following sideways as well.
  pilot->SetKey(Key::Left, true);
  pilot->Wait(0.5);
  pilot->SetKey(Key::Left, false);
  pilot->Wait(4);
  const Object& eye = Camera::Main()->Owner();
  EXPECT_EQ(eye.name, "Simple Camera");
  EXPECT_GT(eye.Position().z, 20);
  EXPECT_EQ(eye.Position().x, Player().Owner().Position().x);
  // The view keeps its fixed pitch of 10 degrees and does not turn with the car.
  EXPECT_LT(AngleBetween(eye.Rotation(), Euler(10, 0, 0)), 0.1f);
  Tap("SwitchCameraMode");
  // The first tap freezes the camera while the car drives on, and the second lets it follow again.
  const Vec3 held = eye.Position();
  pilot->Wait(1);
  EXPECT_EQ(eye.Position(), held);
  Tap("SwitchCameraMode");
  pilot->Wait(0.1);
  EXPECT_GT(eye.Position().z, held.z);

  const CarController& display = *Named("Display Car").Get<CarController>();
  // The display car holds its front wheels turned although its engine is off and it stands still.
  EXPECT_GT(display.frontLeftWheel->wheelCollider->steerAngle, 15);
  EXPECT_FALSE(display.engineRunning);
  EXPECT_LT(display.speed, 0.5f);

  // Against its drag a body reaches a third of the speed it wants, and more if it is pushed more often.
  EXPECT_NEAR(Named("Sled By Steps").Get<Body>()->Velocity().z, 4, 0.1f);
  EXPECT_NEAR(Named("Sled By Frames").Get<Body>()->Velocity().z, 4.5f, 0.15f);
}

TEST_F(ComponentWorkshop, TheEngineIsHeardOnOneThreeOrSevenLevels) {
  Open(Workshop::Sounds);
  const auto sourcesAfter = [&](const char* button) {
    Tap(button);
    pilot->Frames();
    int count = 0;
    for (int layer = Motorvoice::Low; layer <= Motorvoice::High; ++layer) {
      const LayerPair& pair = Engine().SourcesOf(Motorvoice::Layer(layer));
      // Each level has one source for on load and one for off load: three levels make 6 and seven
      // make 14. Without the off-load ones 7 remain. The single-level setting uses none of these
      // layers and so counts 0.
      count += bool(pair.on.Get()) + bool(pair.off.Get());
    }
    return count;
  };
  EXPECT_EQ(sourcesAfter("SetLevels:2"), 0);
  EXPECT_EQ(sourcesAfter("SetLevels:0"), 6);
  EXPECT_EQ(sourcesAfter("SetLevels:1"), 14);
  EXPECT_EQ(sourcesAfter("ToggleOffLoad"), 7);
  pilot->SetKey(Key::Up, true);
  Await("a layer between", [] { return Engine().SourcesOf(Motorvoice::MedHigh).on.Get()->volume > 0.2f; });
}

TEST_F(ComponentWorkshop, TheEngineShakesForAMomentWhenPressedAtSpeed) {
  Open(Workshop::Sounds);
  const auto wobbleOver = [&](double seconds) {
    float most = 0;
    for (const double end = Clock::Now() + seconds; Clock::Now() < end; pilot->Frames()) {
      // What counts is how far the sound's engine speed runs ahead of the real one, as a share of
      // the limit. The largest lead over the frames is kept.
      most = std::max(most, Engine().clipsValue - Engine().engineCurrentRPM / Engine().maxRPMLimit);
    }
    return Player().changingGear ? 0 : most;
  };
  pilot->SetKey(Key::Up, true);
  EXPECT_LT(wobbleOver(0.5), 0.01f) << "from rest";
  // The lift and the second press need a car that is well under way and not in the middle of a
  // gear change.
  Await("some speed", [] { return Player().currentGear == 2 && !Player().changingGear; });
  pilot->SetKey(Key::Up, false);
  pilot->Wait(0.5);
  pilot->SetKey(Key::Up, true);
  EXPECT_NEAR(wobbleOver(0.5), 0.035f, 0.008f);
  pilot->Wait(0.6);
  // By now 1.1 s have passed since the pedal went down, and the shake has to be over.
  EXPECT_LT(wobbleOver(0.3), 0.01f);
}

TEST_F(ComponentWorkshop, ItBeepsOnlyInReverseAndItsThinHornComesAndGoes) {
  constexpr float kBeep = 1100, kHornsNote = 410, kHornsOvertone = 2050;
  Open(Workshop::Sounds);
  // The level at the beep's pitch while the car stands still is the base for the check in reverse.
  const float standing = Listen(0.8).AmplitudeAt(kBeep);

  Tap("ThinHorn");
  // This handle does not keep the object alive. It turns false once the horn has gone, which is
  // checked below.
  const Ref horn = Named("Thin Horn");
  const Recording thin = Listen(0.5);
  // The same clip is played again from the car itself, to have the full sound for comparison.
  Player().Owner().Add<AudioSource>().PlayOneShot(horn->Get<AudioSource>()->clip);
  pilot->Wait(0.3);
  const Recording whole = Listen(0.4);
  const auto bassOf = [&](const Recording& sound) {
    // The overtone lies at five times the note, 5 * 410 = 2050. Dividing by it cancels the volume,
    // so only the loss of bass is compared.
    return sound.AmplitudeAt(kHornsNote) / sound.AmplitudeAt(kHornsOvertone);
  };
  EXPECT_LT(bassOf(thin), 0.8f * bassOf(whole));
  EXPECT_FALSE(horn);

  pilot->SetKey(Key::Down, true);
  Await("reverse", [] { return Player().direction == -1; });
  EXPECT_GT(Listen(0.8).AmplitudeAt(kBeep), 5 * standing);
}

TEST_F(ComponentWorkshop, GuidesAreDrawnOnlyInDevelopmentBuilds) {
  LaunchToHome();
  for (const int workshop : {Workshop::Sounds, Workshop::Racers}) {
    LoadScene(workshop);
    // With time stopped nothing moves between the frames, so their triangle counts differ only by
    // the guides.
    Clock::SetScale(0);
    const auto trianglesIf = [&](bool development) {
      App().development = development;
      pilot->Frames();
      Offscreen::Draw();
      return Renderer::Counted().triangles;
    };
    trianglesIf(false);  // a first frame also rehearses its programs
    const int plain = trianglesIf(false);
    EXPECT_GE(trianglesIf(true), plain + 2 * 12) << workshop;
    EXPECT_EQ(trianglesIf(false), plain) << workshop;
    // Time has to run again before the next scene is loaded.
    Clock::SetScale(1);
  }
}

TEST_F(ComponentWorkshop, TheOverviewChartsEveryLevelAndLeadsToTheScenes) {
  Open(Workshop::Overview);
  size_t levels = 0;
  for (const auto& chapter : LevelsManager::Instance()->chapters) levels += chapter.levels.size();
  const auto lines = Named("Chart").Children();
  // One line for each level, over all chapters together. A fatal check, because the first and the
  // last line are used next.
  ASSERT_EQ(lines.size(), levels);
  const auto heightOf = [](const Object* line) { return line->Get<UiRect>()->ScreenRect().Size().y; };
  EXPECT_GT(heightOf(lines.back()), 2 * heightOf(lines.front()));

  EXPECT_TRUE(Shows("LoadScene:9"));
  Tap("SelectTab:1");
  ExpectTidy();
  Tap(fmt::format("LoadScene:{}", int(Workshop::AddOns)));
  AwaitScene(Workshop::AddOns);
}

}  // namespace
}  // namespace qv
