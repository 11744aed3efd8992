/*
 * Builds the controls for making a choice: switch, selector, gauge, and the drawer with its
 * header, veil and entries. Each function assembles widgets and wires them to the component that
 * runs them, if there is one, then hands back the outer widget for the caller to place or fill. A
 * drawer is built at its shown position; DrawerHiddenPosition gives the other end of its slide.
 */
#include "content/ui/choices.h"

#include "app/ui/widgets/option_selector.h"
#include "app/ui/widgets/toggle_switch.h"
#include "engine/ui/slider.h"

namespace qv {

using namespace Theme;

namespace {

constexpr float kChoiceWidth = 560;
constexpr float kDrawerWidth = 720;
constexpr float kKnobTravel = 24;  // from the middle

// Answers a tap, with none of a button's looks or sounds.
class TapCatcher : public Component, public PointerListener {
 public:
  explicit TapCatcher(std::function<void()> onTap) : onTap(std::move(onTap)) {}

  // Calls without a check, and an empty std::function throws, so the action given must have
  // something to run.
  void OnPointerClick(const Pointer&) override { onTap(); }

 private:
  std::function<void()> onTap;
};

Widget Arrow(const Widget& row, Icon icon, std::string name) {
  const Widget arrow = row.IconButton(icon, {std::move(name)}).Plated(kButton).Sounding(SoundType::ButtonClickOption);
  arrow.Get<Button>().disabledAlpha = 1;  // the selector dims the glyph itself
  return arrow;
}

// Relies on an icon button keeping its glyph in an object named "Icon".
Image& GlyphOf(const Widget& button) { return Widget(*button.Root().Find("Icon")).Get<Image>(); }

}  // namespace

Widget SlideSwitch(const Widget& parent, std::string name) {
  // The pressable area is 92 tall, though the track drawn in it is only 56, so that a finger can
  // hit it.
  const Widget whole = parent.Area().Sized(112, kTouch).Pressable({std::move(name)});
  const Widget track = whole.Plate(kGold, kRound).Sized(104, 56).At(Spot::Centre);
  // Starts on the "on" side. A 44 wide knob at 24 from the middle ends at 46, which leaves 6 to
  // the track's edge at 52, the same as above and below it.
  const Widget knob = track.Plate(kText, kRound).Sized(kIcon, kIcon).At(Spot::Centre, {kKnobTravel, 0});
  auto& slide = knob.Add<PositionAnimator>();
  slide.inPosition.x = kKnobTravel;
  slide.outPosition.x = -kKnobTravel;
  // Closing means sliding to the "off" side, where the knob must still be seen.
  slide.disableAfterCloseAnimation = false;

  auto& toggle = whole.Add<ToggleSwitch>();
  toggle.offBackgroundColor = kTrack;
  toggle.onBackgroundColor = kGold;
  toggle.button = whole;
  toggle.backgroundImage = track;
  toggle.knob = knob;
  return whole.Sounding(SoundType::ButtonClickOption);
}

Widget Selector(const Widget& parent, const std::string& name, const std::vector<Phrase>& options) {
  const Widget row = parent.Row().Wide(kChoiceWidth);
  auto& selector = row.Add<OptionSelector>();
  const Widget left = Arrow(row, Icon::Left, name + ":Left");
  // There must be at least one option, as at(0) throws on an empty list. The title is made between
  // the two arrows because a row lays out its children in order.
  selector.title = row.Heading(options.at(0)).Named(name).TextSize(34).Centred().Growing();
  const Widget right = Arrow(row, Icon::Right, name + ":Right");
  selector.leftButton = left;
  selector.rightButton = right;
  selector.leftButtonImage = GlyphOf(left);
  selector.rightButtonImage = GlyphOf(right);
  // Only the text is passed on; a phrase's parameters do not reach the selector.
  for (const Phrase& option : options) selector.options.push_back(option.text);
  return row;
}

Widget Gauge(const Widget& parent, const std::string& name, int min, int max) {
  const Widget row = parent.Row();
  row.Slider(name, float(min), float(max)).Wide(kChoiceWidth).Get<Slider>().wholeNumbers = true;
  // A fixed width keeps the row from shifting as the number of digits changes.
  row.Figure().Named(name + ":Value").TextSize(34).Aligned(Align::End).Wide(120);
  return row;
}

Widget Drawer(const Widget& parent) {
  const Widget drawer =
      parent.Panel().Named("Drawer").Plated(kPanel.WithAlpha(1), 0).Padded(kMargin, kMargin - kTightGap);
  // Stops taps on the panel's bare parts, which would otherwise reach the veil behind and close
  // the drawer.
  drawer.Get<Image>().raycastTarget = true;
  // At pins both anchors to one point, so the vertical spread to the full height has to come after
  // it.
  UiRect& rect = drawer.Wide(kDrawerWidth).At(Spot::Right, {}).Get<UiRect>();
  rect.anchorMin.y = 0;
  rect.anchorMax.y = 1;
  return drawer;
}

// One whole width to the right of the shown position, which is {0, 0}.
Vec2 DrawerHiddenPosition() { return {kDrawerWidth, 0}; }

// 720 less 48 on either side: 624.
float DrawerContentWidth() { return kDrawerWidth - 2 * kMargin; }

void DrawerHeader(const Widget& drawer, const Phrase& title, Action close) {
  const Widget row = drawer.Row();
  row.Title(title).Growing();
  row.IconButton(Icon::Close, std::move(close))
      .Plated(kButton)
      .Shortcut(Key::Escape)
      .Sounding(SoundType::ButtonClickBack);
}

Widget DrawerVeil(const Widget& parent, Action close) {
  const Widget veil = parent.Veil(kBlack);
  // Only the function is used; the action's name is dropped, since the veil is no button.
  veil.Add<TapCatcher>(std::move(close.run));
  return veil;
}

Widget Entry(const Widget& parent, const Phrase& name, Icon icon, Action action) {
  const Widget row = parent.Row().Padded(kPadding, 0).Tall(100).Plated(kButton);
  row.Glyph(icon);
  row.Heading(name).TextSize(32).Growing();
  return row.Pressable(std::move(action));
}

}  // namespace qv
