// Buttons and the other controls.
#include "app/ui/animators/button_scale_animator.h"
#include "content/ui/widget.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace qv {

using namespace Theme;

namespace {

constexpr float kButtonHeight = 100;
// Width and height of the round knob on both the switch and the slider. The slider also shortens
// its track by this much, so changing it moves the ends of the track.
constexpr float kKnob = 44;

// Lets fingers find the widget, and gives them its sounds.
template <class T>
T& AddControl(const Widget& widget, SoundType click) {
  // Only an image on the widget's own object counts here. Without one the widget gets a clear
  // plate, because a press needs a graphic to land on. Callers that want their visible plate used
  // must add it before this call.
  Image* plate = widget.Root().Get<Image>();
  if (!plate) plate = &widget.Plated(kClear).Get<Image>();
  plate->raycastTarget = true;
  widget.Add<AudioPlayer_Button>().clickSoundType = click;
  T& control = widget.Add<T>();
  control.pressedGraphic = plate;
  return control;
}

// Expects a button that already has its own plate, as LabelledButton gives it, since Get would
// otherwise settle for the first image below. The two colours make a vertical blend, and the same
// handle comes back for further chaining.
Widget Gilded(const Widget& button) {
  auto& plate = button.Get<Image>();
  plate.color = Color::Hex(0xFFD83A);
  plate.bottomColor = Color::Hex(0xFFB800);
  return button;
}

// Arrows follow the words they lead on from.
bool Trails(Icon icon) { return icon == Icon::Next || icon == Icon::Play; }

// A switch is two of these in the same place, differing in colour and in the knob's side. The
// inset of 6 leaves the same gap at the end as above and below: (56 - 44) / 2 = 6.
Widget SwitchFace(const Widget& parent, Color color, Spot knob) {
  const Widget face = parent.Plate(color, kRound).Sized(104, 56).At(Spot::Centre);
  face.Plate(kText, kRound).Sized(kKnob, kKnob).At(knob, {6, 0});
  return face;
}

}  // namespace

// ---- Buttons

Widget Widget::Pressable(Action action) const {
  Add<ButtonScaleAnimator>().clickedScale = Vec3(0.95f);
  // The qv:: is needed because inside Widget the plain name Button means the member function.
  auto& button = AddControl<qv::Button>(*this, SoundType::PointerClick);
  // An action with nothing to run is not subscribed, yet the button still shrinks and sounds when
  // pressed.
  if (action.run) button.onClick.Subscribe(button, std::move(action.run));
  // The object takes the action's name, replacing an earlier one, so a different name has to be
  // given after Pressable.
  return Named(std::move(action.name));
}

// Needs a button on the widget or below it, so it comes after Pressable. Each call adds a key and
// leaves the earlier ones in place.
Widget Widget::Shortcut(Key key) const {
  Get<qv::Button>().shortcuts.push_back(key);
  return *this;
}

// Overwrites the sound that AddControl chose, and so also has to follow Pressable.
Widget Widget::Sounding(SoundType click) const {
  Get<AudioPlayer_Button>().clickSoundType = click;
  return *this;
}

// Children stand in the order they are added, which is why the icon goes in before or after the
// heading. With the usual kText ink the icon keeps its own colour; any other ink, such as the dark
// one on gilded buttons, colours both. The size of the text also sets the side padding and the
// icon: 36 gives 36 and 39.6. Plated comes before Pressable so that this plate is the one that
// reacts.
Widget Widget::LabelledButton(const Phrase& phrase, Icon icon, Action action, float textSize, Color ink) const {
  const Widget button = Row(14).Centred().Padded(textSize, 0).Tall(kButtonHeight).AtLeast(kTouch).Plated(kButton);
  const auto addIcon = [&] { button.Glyph(icon, textSize * 1.1f).Tinted(ink == kText ? ColorOf(icon) : ink); };
  if (icon != Icon::None && !Trails(icon)) addIcon();
  button.Heading(phrase).TextSize(textSize).Tinted(ink).Centred();
  if (Trails(icon)) addIcon();
  return button.Pressable(std::move(action));
}

Widget Widget::Button(const Phrase& phrase, Icon icon, Action action) const {
  return LabelledButton(phrase, icon, std::move(action), 36, kText);
}

Widget Widget::PrimaryButton(const Phrase& phrase, Icon icon, Action action) const {
  return Gilded(LabelledButton(phrase, icon, std::move(action), kHeadingText, kGround));
}

Widget Widget::HeroButton(const Phrase& phrase, Icon icon, Action action) const {
  // These two come last to take the place of the kButtonHeight and kTouch that LabelledButton set.
  return Gilded(LabelledButton(phrase, icon, std::move(action), kTitleText, kGround)).Tall(132).AtLeast(456);
}

Widget Widget::QuietButton(const Phrase& phrase, Action action) const {
  const Widget button = Row().Centred().Padded(kPadding, 0).Tall(kTouch);
  button.Caption(phrase).TextSize(26).Centred();
  return button.Pressable(std::move(action)).Sounding(SoundType::ButtonClickCancel);
}

Widget Widget::IconButton(Icon icon, Action action) const {
  const Widget button = Plate(kPanel).Sized(kTouch, kTouch);
  button.Glyph(icon).At(Spot::Centre);
  return button.Pressable(std::move(action));
}

Widget Widget::RoundButton(Icon icon, Action action) const {
  const Widget button = IconButton(icon, std::move(action)).Plated(kPanel, kRound);  // readable over a neon sign
  button.Get<Image>().borderWidth = 2;
  button.Get<Image>().borderColor = kText.WithAlpha(0.25f);
  return button;
}

Widget Widget::MenuButton(const Phrase& phrase, Icon icon, Action action) const {
  const Widget button = Row();
  const Widget plate = button.Plate(kPanel).Sized(kTouch, kTouch);
  plate.Glyph(icon).At(Spot::Centre);
  button.Caption(phrase).Tinted(kText).Shadowed();
  // Pressable lays a clear plate over the whole row. About makes an Image field wire to the
  // visible square instead, while Shortcut and Sounding still find their components on the row, as
  // the square has none.
  return button.Pressable(std::move(action)).About(plate);
}

Widget Widget::Card(Action action) const {
  return Panel().Padded(kGap).Spaced(kTightGap).Pressable(std::move(action)).Sounding(SoundType::ButtonClickOption);
}

// ---- Other controls

Widget Widget::Slider(std::string name, float min, float max) const {
  const Widget whole = Child(std::move(name)).Tall(kTouch).AtLeast(3 * kTouch);
  // The control sits on the whole, kTouch high, so a finger need not hit the thin track.
  auto& slider = AddControl<qv::Slider>(whole, SoundType::ButtonClickOption);
  slider.minValue = min;
  slider.maxValue = max;

  // With the anchors at both ends, the width of -44 is relative to the parent: a slider 300 wide
  // has a track of 256. That leaves 22 on each side, half a knob, so the handle stays inside the
  // widget at either end.
  const Widget track = whole.Plate(kTrack, kRound).Named("Track").Sized(-kKnob, 14);
  track.Frame().anchorMin.x = 0;
  track.Frame().anchorMax.x = 1;
  slider.fill = track.Plate(kGold, kRound).Named("Fill").Filling();
  const Widget handle = track.Plate(kText, kRound).Named("Handle").Sized(kKnob, kKnob);
  slider.handle = handle;
  // Replaces the clear plate set by AddControl, on which a press would not show.
  slider.pressedGraphic = handle;
  return whole;
}

Widget Widget::Switch(std::string name) const {
  const Widget whole = Child(std::move(name)).Sized(112, kTouch);
  SwitchFace(whole, kTrack, Spot::Left);
  AddControl<Toggle>(whole, SoundType::ButtonClickOption).checkmark = SwitchFace(whole, kGold, Spot::Right);
  return whole;
}

Widget Widget::Field(std::string name, const Phrase& placeholder, int characterLimit) const {
  const Widget whole = Plate(kGround).Named(std::move(name)).Tall(kTouch).AtLeast(3 * kTouch);
  whole.Outline(kTrack).Get<Image>().borderWidth = 2;
  // The typed text and the placeholder share this shape and lie over each other, each filling the
  // field but for its side padding. Neither wraps, and neither reads tags.
  const auto line = [&](const Phrase& phrase) {
    const Widget text = whole.Text(phrase).Verbatim();
    text.Frame().Fill(kPadding, 0, kPadding, 0);
    text.Get<Label>().wraps = false;
    return text;
  };
  auto& field = AddControl<InputField>(whole, SoundType::PointerClick);
  field.characterLimit = characterLimit;
  field.label = line(Plain()).TextSize(36);
  field.label->minSize = 0;
  field.placeholder = line(placeholder).Tinted(kMuted);
  return whole;
}

Widget Widget::Dropdown(std::string name) const {
  const Widget whole =
      Row().Named(std::move(name)).Padded(kPadding, 0).Tall(kTouch).AtLeast(4 * kTouch).Plated(kButton);
  auto& dropdown = AddControl<qv::Dropdown>(whole, SoundType::PointerClick);
  // The caption takes the spare room and so pushes the arrow to the right end.
  dropdown.caption = whole.Text().Growing();
  whole.Glyph(Icon::Down);

  // A list too long for the screen goes into columns.
  dropdown.buildList = [&dropdown](Object& panel) -> Object& {
    constexpr int kMostRows = 9;
    auto& layout = panel.Add<GridLayout>();
    // Rounds up: 9 options give 17 / 9 = 1 column, 10 give 18 / 9 = 2. An empty list would give 0,
    // hence the lower bound of 1.
    layout.columns = std::max(int(dropdown.Options().size() + kMostRows - 1) / kMostRows, 1);
    layout.cellSize = {0, kTouch};
    layout.gap = {};
    layout.padding = Padding::All(kTightGap);
    // Widened by the number of columns, so that each stays about as wide as a single one would be.
    panel.Get<UiRect>()->sizeDelta.x *= float(layout.columns);
    return Widget(panel).Plated(kButton).Root();
  };
  dropdown.buildRow = [](Object& row, const std::string& option, bool chosen) -> qv::Button& {
    // This object was not made by Row, so it needs its own layout before it can be padded.
    row.Add<StackLayout>().axis = Axis::Horizontal;
    // The panel already pads by kTightGap; taking it off here starts the options kPadding from the
    // panel's edge, like the caption in the closed box.
    const Widget line = Widget(row).Tall(kTouch).Padded(kPadding - kTightGap, 0).Plated(chosen ? kTrack : kButton);
    line.Text(Plain(option)).Tinted(chosen ? kGold : kText).Growing();
    return AddControl<qv::Button>(line, SoundType::ButtonClickOption);
  };
  return whole;
}

}  // namespace qv
