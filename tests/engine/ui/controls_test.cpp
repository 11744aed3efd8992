/*
 * Plays fingers, keys and the wheel against real widgets and checks what they announce, show or
 * ignore. Input goes in through the fixture's touch and key helpers, and results are read from the
 * widgets, from a listener that writes down its events, or from a click counter shared by the
 * buttons. Positions are measured from the bottom left with y growing upwards.
 */
#include "engine/host/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspector.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

// Writes down what it hears.
class Listener : public Component, public PointerListener {
 public:
  // One word an event with the finger's number, such as "down2 ", so that fingers can be told
  // apart.
  std::string heard;

  void OnPointerEnter(const Pointer& pointer) override { heard += fmt::format("enter{} ", pointer.finger); }

  void OnPointerExit(const Pointer& pointer) override { heard += fmt::format("exit{} ", pointer.finger); }

  void OnPointerDown(const Pointer& pointer) override { heard += fmt::format("down{} ", pointer.finger); }

  void OnPointerUp(const Pointer& pointer) override { heard += fmt::format("up{} ", pointer.finger); }
};

class ControlsTest : public UiTest {
 protected:
  // The centre of a 100 by 100 box in the corner, and also inside the larger boxes placed there.
  static constexpr Vec2 kMiddle{50, 50};

  // Every button made here adds to the same counter, so a test with several rounds has to reset
  // it.
  Button& AddButton(Object& parent, Vec2 corner = {}) {
    auto& button = AddBox(parent, corner, {100, 100}).Add<Button>();
    button.onClick.Subscribe(button, [this] { ++clicks; });
    return button;
  }

  // The label is assigned inside the build callback, so the field is complete by the time the page
  // is returned.
  InputField& AddField() {
    return *BuildUi([](Object& page) {
              Object& box = AddBox(page, {}, {200, 100});
              auto& field = box.Add<InputField>();
              field.label = AddLabel(box);
              field.label->Owner().Get<UiRect>()->Fill();
            }).GetInChildren<InputField>();
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AClickIsAFingerThatLandsAndLiftsOnTheButton) {
  AddButton(canvas);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // Slide leaves the finger down, so each one needs its own Up. Neither landing on the button and
  // lifting elsewhere, nor the reverse, counts as a click, and a cancelled touch does not either.
  Slide(kMiddle, {300, 50});
  Touch(Phase::Up, {300, 50});
  Slide({300, 50}, kMiddle);
  Touch(Phase::Up, kMiddle);
  Touch(Phase::Down, kMiddle);
  Touch(Phase::Cancel, kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, NeitherFingerNorKeyReachesADeadOrCoveredButton) {
  const std::function<void(Object&, Button&)> obstacles[] = {
      [](Object&, Button& button) { button.interactable = false; },
      [](Object& page, Button&) { page.Add<CanvasGroup>().interactable = false; },
      [](Object& page, Button&) { page.Add<CanvasGroup>().blocksRaycasts = false; },
      [](Object& page, Button&) { page.Add<Canvas>().SetEnabled(false); },
      [](Object& page, Button&) {
        // The cover is fully transparent and still stops the finger: what blocks is the image
        // being there, not its being visible.
        AddBox(page, {}, {500, 500}).Get<Image>()->color = kClear;
      },
      [](Object& page, Button&) { page.SetActive(false); },
  };
  for (const auto& obstruct : obstacles) {
    Object& page = BuildUi([&](Object& root) { AddButton(root).shortcuts = {Key::P}; });
    clicks = 0;
    // Proves that the button works before it is obstructed; without this a button that never
    // reacts would pass.
    Press(Key::P);
    ASSERT_EQ(clicks, 1);
    obstruct(page, *page.GetInChildren<Button>());
    Tap(kMiddle);
    Press(Key::P);
    // The count stays at the 1 from the first press, so neither the tap nor the second press got
    // through. The pointer difference is the index of the failing obstacle.
    EXPECT_EQ(clicks, 1) << "obstacle " << &obstruct - obstacles;
    // Each also holds for an empty list, as when a page shows no widgets at all.
    EXPECT_THAT(InspectWidgets(), testing::Each(testing::Field(&WidgetInfo::usable, false)));
    // Removed so that its button does not answer the next round's input.
    page.Destroy();
  }
}

TEST_F(ControlsTest, AShortcutHeldWhileTheFocusLeavesDoesNotClick) {
  AddButton(canvas).shortcuts = {Key::P};
  Frames();
  // Posts the press without a release. A shortcut clicks on release, and losing the focus must
  // drop the held key without counting as one.
  Input::Post(KeyEvent{Key::P, true});
  Frames();
  for (bool focused : {false, true}) {
    App().SetFocused(focused);
    Frames(2);
  }
  EXPECT_EQ(clicks, 0);
  // A full press afterwards clicks exactly once, so nothing of the interrupted one is left over.
  Press(Key::P);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, EachFingerEntersAndLeavesOnItsOwn) {
  auto& left = AddBox(canvas, {}, {100, 100}).Add<Listener>();
  auto& right = AddBox(canvas, {100, 0}, {100, 100}).Add<Listener>();
  Touch(Phase::Down, kMiddle, 1);
  Touch(Phase::Down, {150, 50}, 2);
  // Finger 1 crosses to the right box and lifts there. The box where it landed still gets the up,
  // after its exit, while the right box gets just enter and exit.
  Touch(Phase::Move, {150, 60}, 1);
  Touch(Phase::Up, {150, 60}, 1);
  EXPECT_EQ(left.heard, "enter1 down1 exit1 up1 ");
  EXPECT_EQ(right.heard, "enter2 down2 enter1 exit1 ");

  right.heard.clear();
  right.Owner().SetActive(false);
  // Finger 2 is never lifted; hiding the box is what sends it up and then exit.
  Frames();
  EXPECT_EQ(right.heard, "up2 exit2 ") << "a pedal that is hidden must not stay pressed";
}

TEST_F(ControlsTest, AButtonMayDestroyItselfUnderTheFinger) {
  Button& button = AddButton(canvas);
  Touch(Phase::Down, kMiddle);
  button.Owner().Destroy();
  // Lets the destruction take effect, so the finger lifts where its button no longer exists.
  Frames();
  Touch(Phase::Up, kMiddle);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TogglesAndSlidersAnnounceOnlyRealChanges) {
  auto& toggle = AddBox(canvas, {0, 200}, {100, 100}).Add<Toggle>();
  auto& slider = AddBox(canvas, {}, {200, 100}).Add<Slider>();
  // With 10 units over a width of 200, one unit is 20 wide.
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> announced;
  toggle.onValueChanged.Subscribe(toggle, [&](bool on) { announced.push_back(on ? 100 : -100); });
  slider.onValueChanged.Subscribe(slider, [&](float value) { announced.push_back(value); });

  Tap(toggle.Owner());
  // Already on after the tap, so nothing is announced; the next call does change it but asks for
  // silence.
  toggle.SetOn(true);
  toggle.SetOn(false, Announce::No);
  // 62 is 3.1 units and 58 is 2.9. Both round to 3, so only the first is announced.
  Tap({62, 50});
  Tap({58, 50});
  // Starts at 3 again, without a word, and ends far beyond the right edge, where the value stops
  // at 10.
  Slide({60, 50}, {900, 50}, 1);
  EXPECT_THAT(announced, testing::ElementsAre(100, 3, 10));
}

TEST_F(ControlsTest, AFieldEditsByCharactersWithinItsLimit) {
  InputField& field = AddField();
  field.characterLimit = 5;
  std::string submitted;
  field.onSubmit.Subscribe(field, [&](const std::string& text) { submitted = text; });
  // The field has no focus yet, so this text goes nowhere.
  Type("lost");
  Tap(kMiddle);
  Type("añس\n");
  Press(Key::Left);
  // The caret stands before the last letter, so the two-byte "ñ" is removed whole.
  Press(Key::Backspace);
  // Two characters are left and the limit is 5, so "<b>" fits and "12" is dropped. The result
  // takes 6 bytes, which shows that characters are counted.
  Type("<b>12");
  EXPECT_EQ(field.Text(), "a<b>س");
  // What was typed as a tag has to appear as text and not act as markup.
  EXPECT_EQ(field.label->Shaped().Plain(), field.Text());
  Press(Key::Return);
  EXPECT_EQ(submitted, "a<b>س");
  EXPECT_FALSE(Input::TextEntryActive());
}

TEST_F(ControlsTest, AFieldKeepsTheKeysToItselfAndScrollsALongText) {
  AddButton(canvas, {500, 0}).shortcuts = {Key::Escape};
  InputField& field = AddField();
  field.content = InputField::Content::Integer;
  Tap(kMiddle);
  // Letters, the point and any minus after the first are dropped one by one, and the rest is kept.
  Type("-1a.2-34567890123456789");
  EXPECT_EQ(field.Text(), "-1234567890123456789");
  // The label holds only the end of the number, where the caret is, while Text() returns all of
  // it.
  EXPECT_THAT(field.label->text, testing::EndsWith("6789"));
  EXPECT_FALSE(field.label->IsClipped());
  // Ends the editing and must not also reach the button that has Escape as its shortcut.
  Press(Key::Escape);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AFieldTakesOnlyWhatItsContentAllows) {
  InputField& field = AddField();
  Tap(kMiddle);
  // The first case loses invisible characters: direction marks, a zero-width space and a soft
  // hyphen. The second keeps spaces and plain Latin letters, but not accented ones or punctuation.
  for (const auto& [content, typed, kept] :
       {std::tuple(InputField::Content::Any, "\u202Eevil\u200B\u2066 ok\u00AD", "evil ok"),
        {InputField::Content::LettersAndDigits, "Ab 12-é\u202Eß_Z9", "Ab 12Z9"}}) {
    field.content = content;
    // Clearing the text leaves the focus in place, so typing continues without another tap.
    field.SetText("");
    Type(typed);
    EXPECT_EQ(field.Text(), kept);
  }
}

TEST_F(ControlsTest, ADropdownOpensItsListOnTheScreenAndTakesTheChoice) {
  const auto build = [](Object& page) {
    auto& dropdown = AddBox(page, {}, {200, 100}).Add<Dropdown>();
    // Returns the object that is to hold the rows; here that is the panel itself.
    dropdown.buildList = [](Object& panel) -> Object& {
      panel.Add<StackLayout>().stretch = true;
      return panel;
    };
    dropdown.buildRow = [](Object& row, const std::string&, bool) -> Button& {
      row.Get<UiRect>()->sizeDelta.y = 50;
      row.Add<Image>().raycastTarget = true;
      return row.Add<Button>();
    };
    dropdown.SetOptions({"a", "b", "c"});
  };
  const Dropdown& dropdown = *BuildUi(build).GetInChildren<Dropdown>();
  Tap(kMiddle);
  // A tap away from the list closes it without choosing, leaving the dropdown as the only widget.
  Tap({900, 600});
  EXPECT_EQ(InspectWidgets().size(), 1u);
  Tap(kMiddle);
  // Three rows of 50 stand on the box's top edge at 100, so "c" covers 100 to 150.
  Tap({50, 130});  // there is no room below, so the last row is just above it
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(InspectWidgets().size(), 1u);
}

TEST_F(ControlsTest, AScrollViewTakesTheFingerCoastsAndSpringsBack) {
  // Game time stands still, so coasting and springing back have to run on real time.
  Clock::SetScale(0);
  const auto build = [&](Object& page) {
    Object& content = AddScrollView(page, {400, 2000}).content->Owner();
    AddButton(content, {0, 1700});
  };
  ScrollView& view = *BuildUi(build).GetInChildren<ScrollView>();
  // Begins on the button, yet once the finger drags, the view takes it over and lifting gives no
  // click.
  Slide(kMiddle, {50, 250});
  EXPECT_NEAR(view.Offset().y, 200, 1);
  Touch(Phase::Up, {50, 250});
  Run(3);
  // The drag moved it 200; the rest is covered by coasting after the finger has lifted.
  EXPECT_GT(view.Offset().y, 400);
  EXPECT_EQ(clicks, 0);

  view.SetOffset({0, 350});
  Tap({50, 400});  // where the button would be, but for the mask
  EXPECT_EQ(clicks, 0);

  view.SetOffset({});
  Slide({200, 290}, {200, 10});
  // Pulled 280 beyond the start, the content gives way by less than half of that, then returns to
  // exactly 0.
  EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-20), testing::Gt(-140)));
  Touch(Phase::Up, {200, 10});
  Run(2);
  EXPECT_EQ(view.Offset().y, 0);
  // Back at rest, the button is under the finger again and a plain tap clicks it.
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  Input::Post(WheelEvent{-100, kMiddle});
  Run(2);
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.001f);
}

}  // namespace
}  // namespace qv
