/*
 * Lays out a scene's screens on one canvas, and the frames, dialogs, notices and balances that go
 * with them. Screens finds or makes a screen by name, so an action that opens one can be written
 * before AddPage fills it. Dialogs and notices are free functions that build on whatever parent or
 * root object they are given.
 */
#include "content/ui/screens.h"

#include "app/economy/balance_view.h"

namespace qv {

using namespace Theme;

namespace {

constexpr float kScreenFadeSeconds = 0.22f;
constexpr float kDialogWidth = 860;

template <class View>
void AddBalance(const Widget& row, Icon icon, std::string name) {
  const Widget amount = row.Amount(icon, Plain("0"), 32).Padded(26, 0).Tall(76).Plated();
  // The view writes the amount into this label; the "0" above only stands there until it does.
  amount.Add<View>().balanceText = amount;
  // Names the object that holds the label, whereas Named would rename the widget's own.
  amount.Get<Label>().Owner().name = std::move(name);
}

}  // namespace

Widget AddCanvas(Object& root, Depth depth) {
  const Widget canvas(root);
  canvas.Add<Canvas>().order = int(depth);
  canvas.Add<CanvasScaler>();
  canvas.Add<GraphicRaycaster>();
  return canvas;
}

Screens::Screens(Scene& scene)
    : canvas(AddCanvas(scene.Add("Canvas"), Depth::Screens)),
      stack(canvas.Area("Screens").Filling()),
      overlay(canvas.Area("Overlay").Filling()),
      manager(canvas.Add<UIManager>()) {
  manager->screenShowAnimationDuration = kScreenFadeSeconds;
}

Widget Screens::Screen(std::string_view name) const {
  // A name gives the same screen each time, whether Open or AddPage asks first.
  if (Object* known = stack.Root().Find(name)) return Widget(*known);
  const Widget screen = stack.Area(std::string(name)).Filling();
  screen.Add<Canvas>();
  screen.Add<CanvasGroup>();
  screen.Add<GraphicRaycaster>();
  screen.Add<UIScreen>();
  return screen;
}

// The screen is looked up, or made, when the action is created and not when it runs.
Action Screens::Open(std::string_view name) const { return ACTION(manager, OpenScreen, Screen(name).Get<UIScreen>()); }

Action Screens::Back() const { return ACTION(manager, OnBackButtonPressed); }

Page Screens::AddPage(std::string_view name, const Phrase& title, Backdrop backdrop) const {
  return AddPage(name, title, backdrop, Back());
}

// Adds to whatever the screen already holds, so call it once for each name.
Page Screens::AddPage(std::string_view name, const Phrase& title, Backdrop backdrop, Action back) const {
  const Widget screen = Screen(name);
  // Before the frame, so as to lie behind it.
  if (backdrop == Backdrop::Veiled) screen.Veil();
  const Widget frame = screen.Column(kPadding).Filling().Padded(kMargin, kMargin - kTightGap);

  const Widget top = frame.Row(kPadding).Named("Header");
  const Widget backButton =
      top.IconButton(Icon::Back, std::move(back)).Shortcut(Key::Escape).Sounding(SoundType::ButtonClickBack);
  const Widget heading = top.Title(title).Named("Title").Shadowed();
  heading.Get<Label>().wraps = false;
  // Takes up the spare width, which pushes the balances to the right edge even while it is empty.
  const Widget header = top.Row().Growing();
  Balances(top);

  // Takes up the spare height and so keeps the footer at the bottom.
  const Widget body = frame.Column().Named("Body").Growing();
  const Widget bottom = frame.Row().Named("Footer").Aligned(Align::End);
  const Widget tools = bottom.Row().Growing();
  // In the order of Page's fields. The last row is made after the growing tools, and so ends up at
  // the right.
  return {screen, backButton, heading, header, body, tools, bottom.Row()};
}

Widget Dialog(const Widget& parent, const Phrase& title) {
  parent.Veil();
  return DialogPanel(parent, title);
}

Widget DialogPanel(const Widget& parent, const Phrase& title) {
  const Widget panel = parent.Panel().Padded(kMargin).Wide(kDialogWidth).At(Spot::Centre);
  // Set on the image itself because Plated would decide the border anew, and gives one only to
  // kPanel as it stands.
  panel.Get<Image>().color = kPanel.WithAlpha(1);
  // Taps on the panel stop here and do not reach what lies behind.
  panel.Get<Image>().raycastTarget = true;
  panel.Title(title).Named("Title").Centred();
  return panel;
}

Widget NoticeStrip(Object& root, Icon icon) {
  // Under the balances, on the side away from the titles: those of the pages stand top left, those of dialogs in the
  // middle. It drops in from above the screen's edge.
  constexpr float kUnderHeader = kMargin + kTouch + kGap;
  constexpr float kAbove = 200;
  // The offset is 48 + 92 + 20 = 160 down from the top edge.
  const Widget strip =
      AddCanvas(root, Depth::Notices).Strip().Plated(kButton).At(Spot::TopRight, {kMargin, kUnderHeader});
  UiRect& rect = strip.Get<UiRect>();
  // Read after At has placed the strip, here (-48, -160), and before it is moved away to (-48,
  // 200), above the edge.
  const Vec2 shown = rect.anchoredPosition;
  const Vec2 away{shown.x, kAbove};
  rect.anchoredPosition = away;
  // In 0.3 s, waiting 2.5, out 0.3: after 3.1 s of real time the root is destroyed with all that
  // is on it, so it must be the notice's own.
  Sequence(root)
      .Then(Tweens::AnchoredPosition(rect, shown, 0.3f).With(Ease::OutBack))
      .Pause(2.5f)
      .Then(Tweens::AnchoredPosition(rect, away, 0.3f).With(Ease::InCubic))
      .InRealTime()
      .OnComplete(root, [&root] { root.Destroy(); });
  strip.Glyph(icon, 1.5f * kIcon).Tinted(kGold);
  // The words wrap, so that the strip stays narrower than a side panel such as the Extras menu, 720 wide.
  constexpr float kWordsWidth = 400;
  return strip.Column(0).AtMost(kWordsWidth);
}

Widget Balances(const Widget& parent) {
  const Widget row = parent.Row().Named("Balances");
  AddBalance<VELMORAX::Economy::GoldCurrencyBalanceView>(row, Icon::Gold, "GoldBalance");
  AddBalance<VELMORAX::Economy::DiamondCurrencyBalanceView>(row, Icon::Diamond, "DiamondBalance");
  return row;
}

Widget Logo(const Widget& parent) {
  // The tag repeats the value of kGold, so the two have to be changed together.
  const Widget logo = parent.Title(Plain("Quor<color=#FFCC02>vane</color>")).Named("Logo").TextSize(150).Centred();
  logo.Get<Label>().wraps = false;
  return logo;
}

}  // namespace qv
