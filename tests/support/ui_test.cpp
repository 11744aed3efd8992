/*
 * Builds widgets on a canvas and drives them with made-up input. BuildUi makes the page that the
 * Add helpers fill, and the gesture helpers then act on it. Each gesture posts its event before it
 * runs Frames(), so the interface has had its turn when the call returns.
 */
#include "tests/support/ui_test.h"

#include "engine/ui/canvas.h"

namespace qv {

UiTest::UiTest()
    : canvas(Build([](Object& root) {
        root.Add<UiRect>();
        root.Add<Canvas>();
        root.Add<GraphicRaycaster>();
      })) {}

std::shared_ptr<Font> UiTest::TestFont() {
  return std::make_shared<Font>(std::vector<std::string>{"Inter-SemiBold.otf", "NotoSansArabic-Bold.ttf"});
}

Object& UiTest::BuildUi(std::function<void(Object&)> build) {
  const auto fillAndBuild = [&](Object& root) {
    root.Add<UiRect>().Fill();
    build(root);
  };
  Object& built = Instantiate({"Page", fillAndBuild}, canvas);
  Frames();
  return built;
}

Object& UiTest::AddBox(Object& parent, Vec2 corner, Vec2 size) {
  Object& box = parent.AddChild("Box");
  box.Add<UiRect>().Pin({}, corner, size);
  box.Add<Image>().raycastTarget = true;
  return box;
}

Label& UiTest::AddLabel(Object& parent, std::string text) {
  Object& object = parent.AddChild("Label");
  object.Add<UiRect>();
  auto& label = object.Add<Label>();
  label.font = TestFont();
  label.text = std::move(text);
  return label;
}

ScrollView& UiTest::AddScrollView(Object& parent, Vec2 contentSize) {
  Object& window = AddBox(parent, {}, {400, 300});
  window.Add<RectMask>();
  auto& view = window.Add<ScrollView>();
  view.viewport = window.Get<UiRect>();
  view.content = window.AddChild("Content").Add<UiRect>().Pin({0, 1}, {}, contentSize);
  return view;
}

void UiTest::Touch(Phase phase, Vec2 point, int finger) {
  Input::Post(FingerEvent{finger, phase, point});
  Frames();
}

void UiTest::Tap(Vec2 point) {
  Touch(Phase::Down, point);
  Touch(Phase::Up, point);
}

// The point is read from the UiRect at the time of the call, so the object needs one and must be
// laid out already.
void UiTest::Tap(const Object& object) { Tap(object.Get<UiRect>()->ScreenRect().Centre()); }

// Ten frames from x = 0 to x = 50 move to 5, 10 and so on up to 50 exactly; zero frames only
// press.
void UiTest::Slide(Vec2 from, Vec2 to, int frames) {
  Touch(Phase::Down, from);
  for (int frame = 1; frame <= frames; ++frame) Touch(Phase::Move, Lerp(from, to, float(frame) / float(frames)));
}

void UiTest::Press(Key key) {
  // Frames run between down and up, so the key is seen held before it is let go.
  for (const bool down : {true, false}) {
    Input::Post(KeyEvent{key, down});
    Frames();
  }
}

void UiTest::Type(std::string text) {
  Input::Post(TextEvent{std::move(text)});
  Frames();
}

}  // namespace qv
