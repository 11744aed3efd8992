/*
 * Lays out the on-screen driving controls and hands them to the components that read them. Place
 * constants give each control its position, Movable turns one into a touchable plate with a stored
 * default layout, and Pad and Tapped build held and tapped controls on it. Panels makes one panel
 * for each controller type and collects its controls in the shared input manager.
 * AddDrivingControls creates the components first, then the panels that fill them, and last the
 * layout editor, which needs the panels in place beneath it.
 */
#include "content/screens/driving_controls.h"

#include "content/screens/controls_editor.h"
#include "engine/ui/label.h"
#include "gameplay/controls/car_respawn_button.h"
#include "gameplay/controls/game_button.h"
#include "gameplay/controls/game_buttons_input_manager.h"
#include "gameplay/controls/game_play_screen_manager.h"
#include "gameplay/controls/input_controls_customization_manager.h"
#include "gameplay/controls/input_controls_item.h"
#include "gameplay/controls/input_controls_manager.h"
#include "gameplay/controls/steering_wheel_settings_manager.h"
#include "packages/vehicle/input/camera_drag_area.h"
#include "packages/vehicle/input/mobile_inputs.h"
#include "packages/vehicle/input/touch_joystick.h"
#include "packages/vehicle/input/touch_steering_wheel.h"

namespace qv {
namespace {

using namespace Theme;

// Where a control lies until the player moves it: its middle, inwards from a bottom corner.
struct Place {
  Spot corner;
  Vec2 middle;
  Vec2 size;
  std::optional<Vec2> besideGears;  // where it makes way for the gear buttons
};

// The arrows are 208 wide, so the left one covers 48 to 256 and the right one 284 to 492, with 28
// between them.
constexpr Place kLeftArrow{Spot::BottomLeft, {152, 152}, {208, 208}};
constexpr Place kRightArrow{Spot::BottomLeft, {388, 152}, {208, 208}};
constexpr Place kRoundSteering{Spot::BottomLeft, {260, 208}, {320, 320}};
constexpr Place kLeftPedal{Spot::BottomLeft, {138, 198}, {180, 300}};
// This row begins at 436 - 54 = 382, just above the round steering control, whose top is at 208 +
// 160 = 368. A larger wheel or joystick would run into it.
constexpr Place kHorn{Spot::BottomLeft, {102, 436}, {108, 108}};
constexpr Place kRespawn{Spot::BottomLeft, {230, 436}, {108, 108}};
constexpr Place kDrift{Spot::BottomLeft, {358, 436}, {108, 108}};

constexpr Place kOuterPedal{Spot::BottomRight, {138, 198}, {180, 300}};
constexpr Place kInnerPedal{Spot::BottomRight, {366, 132}, {220, 168}};
// Shares its middle with the inner pedal, so a panel may use one or the other. The panels that use
// it put their brake elsewhere.
constexpr Place kInnerHandbrake{Spot::BottomRight, {366, 132}, {140, 140}};
constexpr Place kHandbrake{Spot::BottomRight, {556, 102}, {108, 108}};
// The gear buttons cover 368 to 476 and 496 to 604 in this column, where boost and cruise
// otherwise lie. Boost then moves inwards, above the handbrake, and cruise moves up to 680, where
// its lower edge at 626 clears them.
constexpr Place kBoost{Spot::BottomRight, {138, 436}, {124, 124}, {{604, 260}}};
constexpr Place kCruise{Spot::BottomRight, {138, 572}, {108, 108}, {{138, 680}}};
constexpr Place kGearDown{Spot::BottomRight, {138, 422}, {180, 108}};
constexpr Place kGearUp{Spot::BottomRight, {138, 550}, {180, 108}};

constexpr float kPedalRadius = 36;
constexpr Color kRim = kText.WithAlpha(0.3f);

// Its name and its panel's are the key under which the player's layout is stored.
Widget Movable(const Widget& panel, std::string name, const Place& place, float radius, Color rim = kRim) {
  const Widget control = panel.Plate(kGlass, radius).Named(std::move(name)).Sized(place.size.x, place.size.y);
  UiRect& rect = control.Get<UiRect>();
  auto& layout = control.Add<InputControlsItem>().properties;
  // The control is laid in both places just to read the anchored position each one gives. The
  // usual place comes second, so that is where the control stays.
  control.At(place.corner, place.besideGears.value_or(place.middle));
  layout.defaultPositionWithShiftingGearsEnabled = rect.anchoredPosition;
  control.At(place.corner, place.middle);
  layout.defaultPosition = rect.anchoredPosition;
  // With the pivot in the centre, the anchored position is that of the control's middle, as Place
  // has it. This follows the placing, so that the numbers read above stay as they are.
  rect.pivot = Vec2(0.5f);

  Image& plate = control.Get<Image>();
  plate.raycastTarget = true;
  plate.borderWidth = 3;
  plate.borderColor = rim;
  auto& touch = control.Add<GameButton>();
  // Both colours are the plate's own, so a touch changes nothing to see unless the caller sets
  // another, as Pad does.
  touch.pointerEnter = touch.pointerExit = kGlass;
  return control;
}

// A control that is held down. The car's answer is its sound.
Widget Pad(const Widget& panel, std::string name, const Place& place, float radius, Icon icon, Color ink = kText) {
  // A control in the usual ink gets the faint rim, and one with a colour of its own, such as the
  // gold gas pedal, gets a rim to match.
  const Widget pad = Movable(panel, std::move(name), place, radius, ink == kText ? kRim : ink);
  pad.Get<GameButton>().pointerEnter = ink.WithAlpha(0.35f);
  // Keeps the pad at full strength when its button is disabled.
  pad.Add<Button>().disabledAlpha = 1;
  // The glyph is sized by the shorter side, so it fits a tall or a wide pedal: 220 by 168 gives
  // 168 × 0.55, about 92.
  pad.Glyph(icon, std::min(place.size.x, place.size.y) * 0.55f).Tinted(ink).At(Spot::Centre);
  return pad;
}

// A control that is tapped, and shows its state in the colour of its glyph.
Widget Tapped(const Widget& panel, const std::string& handler, const Place& place, Icon icon, Key key) {
  // The handler's name is also the control's name, and so part of the key of its stored layout.
  // Renaming the handler would lose the player's placing of the button.
  const Widget button = Movable(panel, handler, place, kRound).Pressable({handler}).Shortcut(key);
  button.Get<Button>().disabledAlpha = 1;
  return button.About(button.Glyph(icon, place.size.x * 0.55f).At(Spot::Centre));
}

// Builds the panels of the controller types, and hands their controls to the input manager.
struct Panels {
  // The methods are const but still add to the input manager through the reference. Its lists
  // gather the same pedal from several panels, so gasPedals ends up with four entries, one for
  // each panel that has gas.
  Widget parent;
  GameButtonsInputManager& input;

  Widget Panel(std::string name) const { return parent.Area(std::move(name)).Filling(); }

  void Arrows(const Widget& panel) const {
    input.leftArrows.push_back(Pad(panel, "Left", kLeftArrow, kPedalRadius, Icon::Left));
    input.rightArrows.push_back(Pad(panel, "Right", kRightArrow, kPedalRadius, Icon::Right));
  }

  void Gas(const Widget& panel) const {
    input.gasPedals.push_back(Pad(panel, "Gas", kOuterPedal, kPedalRadius, Icon::Faster, kGold));
  }

  void Brakes(const Widget& panel, const Place& brake, const Place& handbrake) const {
    input.brakePedals.push_back(Pad(panel, "Brake", brake, kPedalRadius, Icon::Slower));
    input.handBrakePedals.push_back(Pad(panel, "Handbrake", handbrake, kRound, Icon::Parking));
  }

  // The usual right side: gas outermost, the brake beside it and the small handbrake further in.
  // The wheel, the arrows and the joystick each add their steering to it.
  Widget WithPedals(std::string name) const {
    const Widget panel = Panel(std::move(name));
    Gas(panel);
    Brakes(panel, kInnerPedal, kHandbrake);
    return panel;
  }

  Widget Buttons() const {
    const Widget panel = WithPedals("buttonControlsPanel");
    Arrows(panel);
    return panel;
  }

  // There is no gas pedal here, so the brake takes its outer place and the handbrake moves to
  // where the brake would be.
  Widget AutoAccelerate() const {
    const Widget panel = Panel("autoAccelerateControlsPanel");
    Arrows(panel);
    Brakes(panel, kOuterPedal, kInnerHandbrake);
    return panel;
  }

  // Nothing on the screen steers here, so the brake can have the left corner, with gas alone on
  // the right beside the handbrake.
  Widget Tilt() const {
    const Widget panel = Panel("gyroscopeControlsPanel");
    Gas(panel);
    Brakes(panel, kLeftPedal, kInnerHandbrake);
    return panel;
  }

  Widget SteeringWheel() const {
    const Widget panel = WithPedals("steeringControlsPanel");
    const Widget wheel = Movable(panel, "Wheel", kRoundSteering, kRound);
    input.steeringWheel = wheel.Add<TouchSteeringWheel>();
    // The face is a child of its own, so it can turn without turning the plate beneath, which
    // takes the touches and carries the stored position.
    input.steeringWheel->rim = WheelFace(wheel);
    wheel.Add<SteeringWheelSettingsManager>();
    return panel;
  }

  static Widget WheelFace(const Widget& wheel) {
    constexpr float kGrip = 28;
    // 320 less two grips of 28 gives 264. The face is inset by a small gap on each side, so the
    // spoke's ends reach a little into the rim, which has the same colour, and no seam shows.
    constexpr float kSpoke = kRoundSteering.size.x - 2 * kGrip;
    const Widget face = wheel.Plate(kClear, kRound).Named("Rim").Filling(kTightGap);
    face.Get<Image>().borderWidth = kGrip;
    face.Get<Image>().borderColor = kMuted;
    face.Plate(kMuted, 0).Sized(kSpoke, kGrip).At(Spot::Centre);
    face.Plate(kMuted, 0).Sized(kGrip, kSpoke / 2).At(Spot::Bottom, {0, kGrip / 2});
    face.Plate(kMuted, kRound).Sized(kTouch, kTouch).At(Spot::Centre).Plate(kButton, kRound).Filling(kGrip / 2);
    // A gold mark as high as the rim is thick. The rest of the face looks much the same to left
    // and right, so this shows how far the wheel is turned.
    face.Plate(kGold, 0).Sized(kGrip / 2, kGrip).At(Spot::Top, {});
    return face;
  }

  // Unlike the other panels, this one starts hidden and goes to MobileInputs and not to the
  // controls manager. Its pedals still join the shared lists.
  void Joystick(MobileInputs& inputs) const {
    const Widget panel = WithPedals("joystickPanel").Hidden();
    const Widget base = Movable(panel, "Joystick", kRoundSteering, kRound);
    base.Glyph(Icon::Left, 64).Tinted(kMuted).At(Spot::Left, {});
    base.Glyph(Icon::Right, 64).Tinted(kMuted).At(Spot::Right, {});
    inputs.joystickPanel = panel;
    inputs.joystick = base.Add<TouchJoystick>();
    inputs.joystick->knob = base.Plate(kText.WithAlpha(0.85f), kRound).Sized(128, 128).At(Spot::Centre);
  }

  void Gears(const Widget& panel) const {
    const Widget up = Pad(panel, "GearUp", kGearUp, kPedalRadius, Icon::Add);
    const Widget down = Pad(panel, "GearDown", kGearDown, kPedalRadius, Icon::Remove);
    up.Add<GearShiftingButton>().gearType = GearShiftingButton::Type::GearUP;
    // Left at the component's default type, while the up button sets its own. A change of that
    // default would change what this button does.
    down.Add<GearShiftingButton>();
    input.gearUpButtons.push_back(up);
    input.gearDownButtons.push_back(down);
  }
};

Widget RespawnButton(const Widget& panel) {
  const Widget button = Tapped(panel, "RespawnVehicle", kRespawn, Icon::Replay, Key::R);
  // Added after the glyph, so it is drawn over it and hides it while the countdown is shown.
  const Widget cover = button.Plate(kGround, kRound).Filling().Hidden();
  auto& coolDown = button.Add<CarRespawnButton>();
  coolDown.button = button;
  coolDown.countDownView = cover;
  coolDown.countDownText = cover.Figure().Centred().Filling();
  return button;
}

// A clear veil that catches drags. As the first child it lies under the rest of the HUD, so a
// touch on a control goes to that control and not to the camera.
void AddCameraDragArea(const Widget& hud) {
  const Widget area = hud.Veil(kClear).Named("CameraDragArea");
  area.Add<CameraDragArea>();
  area.Root().SetSiblingIndex(0);
}

}  // namespace

DrivingControls AddDrivingControls(const Widget& hud, UIScreen& pauseScreen) {
  AddCameraDragArea(hud);
  const Widget controls = hud.Area("Driving Controls").Filling();

  // In the order in which a frame's input passes through them.
  auto& assists = controls.Add<GamePlayScreenManager>();
  auto& input = controls.Add<GameButtonsInputManager>();
  auto& mobileInputs = controls.Add<MobileInputs>();
  assists.gameInputButtons = input;

  // Refers to the input manager, which therefore has to be added before the panels are built.
  const Panels panels{controls, input};
  auto& manager = controls.Add<InputControlsManager>();
  manager.gameButtonsInputManager = input;
  manager.steeringControlsPanel = panels.SteeringWheel();
  manager.buttonControlsPanel = panels.Buttons();
  manager.autoAccelerateControlsPanel = panels.AutoAccelerate();
  manager.gyroscopeControlsPanel = panels.Tilt();
  panels.Joystick(mobileInputs);

  // The controls in this panel serve the controller types alike, so they are made once and not in
  // each type's panel.
  const Widget common = panels.Panel("commonControlsPanel");
  panels.Gears(common);
  Pad(common, "Horn", kHorn, kRound, Icon::Horn).Shortcut(Key::H).Add<CarHornButton>();
  const Widget boost = Pad(common, "BoostSpeed", kBoost, kRound, Icon::Flame, kDiamond).Shortcut(Key::N);

  // Comes after the panels so that the tools are drawn over them. The buttons made in the return
  // below go into the common panel, which already has its place, and so they lie under the tools
  // too.
  manager.inputControlsCustomizationManager = AddControlsEditor(controls, pauseScreen);
  // The braces are evaluated from left to right, so cruise, drift and respawn are added in this
  // order. The references point to components on the HUD and are good for as long as it lives.
  return {input,
          *manager.inputControlsCustomizationManager,
          boost.Add<SpeedBoostButton>(),
          Tapped(common, "ToggleSpeedAutoHandler", kCruise, Icon::Speed, Key::X),
          Tapped(common, "ToggleDriftMode", kDrift, Icon::Swerve, Key::G),
          RespawnButton(common)};
}

}  // namespace qv
