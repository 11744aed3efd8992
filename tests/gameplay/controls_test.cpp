/*
 * Plays the game through its on-screen controls and checks what reaches the car: steering, pedals,
 * gears, the respawn button and the player's own layout of them. Each test picks a controller type
 * in the preferences, starts on an empty road and touches controls at points computed from where
 * they are drawn at that moment. Fingers are numbered and stay down until they are lifted, so a
 * test can hold a pedal with one and steer with another. The editor's tests then move and scale
 * the same controls and start again to see what was kept.
 */
#include "app/common_variables.h"
#include "content/workshops/workshops.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameplay/controls/car_respawn_button.h"
#include "gameplay/controls/controller_type.h"
#include "gameplay/controls/input_controls_customization_manager.h"
#include "gameplay/controls/input_controls_item.h"
#include "gameplay/hud/dashboards.h"
#include "packages/vehicle/vehicle_settings.h"
#include "tests/support/game/highway_test.h"

namespace qv {
namespace {

using Phase = FingerEvent::Phase;

class TouchControls : public HighwayTest {
 protected:
  // The preferences are written before the road starts, so that the controls come up in the chosen
  // type. The car is sent off last, after a second for the scene to settle.
  void StartWith(int controllerType, bool automaticGears = true) {
    if (!pilot) LaunchToHome();
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::CONTROLLER_TYPE_INDEX, controllerType);
    Prefs::SetBool(COMMON_VARIABLES::PREFERENCES::AUTOMATIC_GEARBOX, automaticGears);
    StartOnEmptyRoad();
    pilot->Wait(1);
    SendCar(0, 90);
  }

  // Looked up on each call, because a new start loads the scene again and a kept reference could
  // outlive its object.
  static InputControlsCustomizationManager& Editor() { return *Scenes::Find<InputControlsCustomizationManager>(); }

  static Object& Control(std::string_view name) {
    for (const auto& item : Editor().inputControlsItems) {
      // Several panels have a control of the same name, such as Gas, so the name alone is not
      // enough: the one that is active is taken.
      if (item->Owner().name == name && item->Owner().ActiveInHierarchy()) return item->Owner();
    }
    throw PilotError(fmt::format("no control named {} is shown", name));
  }

  // `offset` is in half sizes.
  static Vec2 PointOn(std::string_view name, Vec2 offset = {}) {
    // An offset of {0, 0.8} is thus 80% of the way from the centre to the top edge. The rectangle
    // is read afresh, so the point follows a control that has been moved or scaled.
    const Rect rect = Control(name).Get<UiRect>()->ScreenRect();
    return rect.Centre() + offset * rect.Size() / 2.f;
  }

  void Touch(int finger, Phase phase, Vec2 point) {
    pilot->Finger(finger, phase, point);
    pilot->Wait(0.1);
  }
};

TEST_F(TouchControls, EveryTypeSteersAcceleratesAndBrakes) {
  // Walks the types as consecutive numbers, so a type added between these two is covered as well.
  for (int type = ControllerType::SteeringWheel; type <= ControllerType::Joystick; ++type) {
    SCOPED_TRACE(type);
    StartWith(type);
    ExpectTidy();
    // AutoAccelerate gets no finger on the pedal, yet must reach the same full throttle below.
    if (type != ControllerType::AutoAccelerate) Touch(1, Phase::Down, PointOn("Gas"));

    if (type == ControllerType::Tilt) {
      pilot->Tilt(0.6f);
    } else if (type == ControllerType::SteeringWheel || type == ControllerType::Joystick) {
      const char* name = type == ControllerType::Joystick ? "Joystick" : "Wheel";
      // Takes hold near the top and moves to the right-hand side: a quarter turn clockwise on the
      // wheel, a push to the right on the stick.
      Touch(2, Phase::Down, PointOn(name, {0, 0.8f}));
      Touch(2, Phase::Move, PointOn(name, {0.8f, 0}));
    } else {
      Touch(2, Phase::Down, PointOn("Right"));
    }
    pilot->Wait(0.6);
    EXPECT_EQ(Car().inputs.throttleInput, 1);
    EXPECT_GT(CarPosition().x, 0.5f);

    // All steering is let go before the brake is pressed, so the check on `steerInput` also shows
    // that each type returns to the middle.
    pilot->Tilt(0);
    Touch(2, Phase::Up, {});
    Touch(1, Phase::Up, {});
    Touch(1, Phase::Down, PointOn("Brake"));
    pilot->Wait(0.6);
    EXPECT_EQ(Car().inputs.brakeInput, 1);
    EXPECT_EQ(Car().inputs.throttleInput, 0);
    EXPECT_NEAR(Car().inputs.steerInput, 0, 0.02f);
    Touch(1, Phase::Up, {});
  }
}

TEST_F(TouchControls, ALaneIsCrossedAboutAsQuicklyAsByKeys) {
  // `steer` is called on every poll with the seconds since the start, and the comma then yields
  // the test of the position. The wait ends once the car has moved 3.6 to the right.
  const auto secondsToCross = [&](int type, const std::function<void(double seconds)>& steer) {
    StartWith(type);
    SendCar(0, 150);
    const double start = Clock::Now();
    Await("the next lane", [&] { return steer(Clock::Now() - start), CarPosition().x > 3.6f; });
    // Without this the key or finger of one measurement would still be down in the next.
    Input::ReleaseAll();
    return Clock::Now() - start;
  };
  const double keys = secondsToCross(ControllerType::Buttons, [&](double) { pilot->SetKey(Key::Right, true); });
  const double arrows = secondsToCross(ControllerType::Buttons, [&](double seconds) {
    // The finger goes down on the first poll alone, which relies on that poll coming before the
    // clock has moved.
    if (seconds == 0) pilot->Finger(1, Phase::Down, PointOn("Right"));
  });
  const double wheel = secondsToCross(ControllerType::SteeringWheel, [&](double seconds) {
    // The turn grows evenly to 120 degrees in a quarter of a second and then holds. At 0.125 s it
    // is 60 degrees, which puts the finger at about {0.61, 0.35} from the centre, clockwise from
    // the top.
    const float turn = Radians(120) * Clamp01(float(seconds) / 0.25f);  // a flick of the thumb
    pilot->Finger(2, seconds == 0 ? Phase::Down : Phase::Move,
                  PointOn("Wheel", 0.7f * Vec2(std::sin(turn), std::cos(turn))));
  });
  RecordProperty("seconds", fmt::format("keys {:.2f}, arrows {:.2f}, wheel {:.2f}", keys, arrows, wheel));
  // Only being slower is limited; a touch control that beats the keys passes.
  EXPECT_LT(std::max(arrows, wheel), keys + 0.1);
}

TEST_F(TouchControls, ArrowsRampCancelAndFollowASlidingFinger) {
  StartWith(ControllerType::Buttons);
  Touch(1, Phase::Down, PointOn("Left"));
  // A tenth of a second after the touch the steering is still building up, somewhere between -0.1
  // and -0.4.
  EXPECT_NEAR(Car().inputs.steerInput, -0.25f, 0.15f);
  // With both arrows held the steering must come to exactly 0, not to whichever was pressed last.
  Touch(2, Phase::Down, PointOn("Right"));
  pilot->Wait(0.3);
  EXPECT_EQ(Car().inputs.steerInput, 0);
  Touch(2, Phase::Up, {});
  // The first finger was not lifted: it slides from one arrow to the other, which must release the
  // first and press the second.
  Touch(1, Phase::Move, PointOn("Right"));
  pilot->Wait(0.25);
  EXPECT_EQ(Car().inputs.steerInput, 1);
}

TEST_F(TouchControls, GearButtonsComeWithTheManualGearboxAndShiftOnce) {
  StartWith(ControllerType::Buttons);
  EXPECT_FALSE(Shows("GearUp"));
  // Kept to show that the cruise button gives way when the gear buttons appear.
  const Vec2 cruise = PointOn("ToggleSpeedAutoHandler");

  StartWith(ControllerType::Buttons, false);
  ExpectTidy();
  EXPECT_NE(PointOn("ToggleSpeedAutoHandler"), cruise);
  SendCar(0, 45);
  pilot->Wait(0.5);
  const int gear = pilot->State().car->gear;
  Tap("GearUp");
  pilot->Wait(0.6);
  pilot->Press(Key::E);
  pilot->Wait(0.6);
  // One tap and one key press make exactly two gears, so neither may repeat while it is held. The
  // waits let each shift finish before the next is asked for.
  EXPECT_EQ(pilot->State().car->gear, gear + 2);
  pilot->Press(Key::Q);
  pilot->Wait(0.6);
  EXPECT_EQ(pilot->State().car->gear, gear + 1);
}

TEST_F(TouchControls, TheRespawnButtonRestsForTenSeconds) {
  LaunchToHome();
  LoadScene(COMMON_VARIABLES::SCENES::FREE_MODE_MULTIPLAYER_SCENE_1_INDEX);
  Tap("RespawnVehicle");
  const auto& coolDown = *Control("RespawnVehicle").Get<CarRespawnButton>();
  pilot->Wait(0.1);
  EXPECT_EQ(coolDown.countDownText->text, "10");
  // This makes at least 9.6 seconds since the tap, still within the rest, and the next wait takes
  // it past 10.
  pilot->Wait(9.5);
  EXPECT_FALSE(pilot->FindWidget("RespawnVehicle")->usable);
  pilot->Wait(0.6);
  EXPECT_TRUE(pilot->FindWidget("RespawnVehicle")->usable);
}

TEST_F(TouchControls, TheRespawnButtonIsOnlyMovedWhileEditingAndStillRestsAfterwards) {
  LaunchToHome();
  LoadScene(COMMON_VARIABLES::SCENES::FREE_MODE_MULTIPLAYER_SCENE_1_INDEX);
  const Vec3 parked = pilot->State().car->position;
  Editor().SetCustomizationMode(true);
  pilot->Wait(0.5);
  EXPECT_FALSE(pilot->FindWidget("RespawnVehicle")->usable);
  // Tapped by its position, since the button is drawn but not usable while the layout is edited.
  pilot->Tap(PointOn("RespawnVehicle"));
  pilot->Wait(0.1);
  EXPECT_LT(glm::distance(pilot->State().car->position, parked), 0.1f) << "respawned while the layout was edited";
  Editor().SetCustomizationMode(false);
  pilot->Wait(0.5);

  Tap("RespawnVehicle");
  pilot->Wait(1);
  // Entering and leaving the editor one second into the rest must not make the button usable
  // early.
  Editor().SetCustomizationMode(true);
  Editor().SetCustomizationMode(false);
  pilot->Wait(0.1);
  EXPECT_FALSE(pilot->FindWidget("RespawnVehicle")->usable) << "editing cut its rest short";
}

TEST_F(TouchControls, TheWorkshopsSwitchesOverrideTheCarsKindOfControls) {
  using enum VehicleSettings::MobileController;
  StartWith(ControllerType::Buttons);
  LoadScene(Workshop::Racers);
  Await("the start", [] { return Handler().gameStarted; });
  for (const auto& [name, mode] :
       {std::pair("SteeringWheel", SteeringWheel), {"Gyroscope", Gyro}, {"Buttons", TouchScreen}}) {
    Tap(fmt::format("SwitchControlsTo{}", name));
    EXPECT_EQ(VehicleSettings::Instance().mobileController, mode);
  }
  Touch(1, Phase::Down, PointOn("Gas"));
  EXPECT_GT(Car().inputs.throttleInput, 0);
  // Finger 1 is still on the pedal, so the throttle must drop because of the switch and not
  // because of a release.
  Tap("SwitchToKeyboard");
  pilot->Wait(0.1);
  EXPECT_EQ(Car().inputs.throttleInput, 0);
}

TEST_F(TouchControls, TheEditorStoresALayoutOnlyWhenItIsSaved) {
  StartWith(ControllerType::Buttons);
  EXPECT_FALSE(Shows("BoostSpeed")) << "the stock car has no nitro";
  Editor().SetCustomizationMode(true);
  pilot->Wait(0.5);
  EXPECT_TRUE(Shows("BoostSpeed")) << "a control that is hidden in play can still be placed";
  const Vec2 original = PointOn("Gas");
  const Vec2 moved = original + Vec2(-450, 50);
  pilot->Drag(original, moved, 0.3);
  // Dragging the pedal about in the editor must not press it.
  EXPECT_EQ(Car().inputs.throttleInput, 0);
  // The sliders act on the control dragged last, here Gas. The far end of the scale slider is
  // 150%; zero on the other still shows the control at 0.2 while editing, so that it can be found,
  // but is stored and played as 0.
  Editor().scaleSlider->SetValue(1);
  Editor().alphaSlider->SetValue(0);
  EXPECT_EQ(Editor().scaleValue->text, "150%");
  EXPECT_FLOAT_EQ(Control("Gas").Get<CanvasGroup>()->alpha, 0.2f);
  Tap("SaveButtonClicked");
  EXPECT_EQ(Prefs::GetFloat("buttonControlsPanel | Gas_scale"), 1.5f);
  // The key includes the panel, so the Gas of another controller type keeps its own layout.
  EXPECT_FALSE(Prefs::Has("steeringControlsPanel | Gas_scale"));

  pilot->Drag(PointOn("Left"), {1, 1}, 0.3);
  const Rect left = Control("Left").Get<UiRect>()->ScreenRect();
  EXPECT_TRUE(left.min.x >= 0 && left.min.y >= 0) << "dragged off the screen";
  // Left now sits in the corner, where a larger size would not fit, so the slider has to leave its
  // scale at 1.
  Editor().scaleSlider->SetValue(1);
  EXPECT_EQ(Control("Left").LocalScale().x, 1) << "grown off the screen";

  const Rect dial = Scenes::Find<UISpeedometerDashboard>()->Owner().Get<UiRect>()->ScreenRect();
  pilot->Drag(PointOn("Right"), dial.Centre(), 0.5);
  EXPECT_FALSE(Control("Right").Get<UiRect>()->ScreenRect().Overlaps(dial)) << "dragged onto the speedometer";

  // The reset shows the stock layout but is not saved, which is why the next start still finds Gas
  // where it was saved.
  Tap("ResetButtonClicked");
  EXPECT_LT(glm::distance(PointOn("Gas"), original), 1);
  Tap("GoBackButtonClicked");
  AwaitScreen("pauseMenuScreen");

  StartWith(ControllerType::Buttons);
  EXPECT_LT(glm::distance(PointOn("Gas"), moved), 1);
  EXPECT_EQ(Control("Gas").LocalScale().x, 1.5f);
  EXPECT_EQ(Control("Gas").Get<CanvasGroup>()->alpha, 0);

  // A stored value is not bound by the slider's range, so an absurd one is written here to see
  // that it is limited when the layout is loaded.
  Prefs::SetFloat("buttonControlsPanel | Gas_scale", 1000);
  StartWith(ControllerType::Buttons);
  Tap("OpenPauseScreen");  // which a pedal of that size would cover
}

}  // namespace
}  // namespace qv
