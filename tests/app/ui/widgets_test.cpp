/*
 * Exercises the interface's widgets one at a time, without launching the game. A test builds a
 * widget on the test page or canvas, sets its fields, then taps it, calls it or lets time run.
 * Where a widget reports through callbacks, these append to one shared list. Comparing the whole
 * list at the end checks the order of the calls and also that no extra call was made.
 */
#include "app/ui/widgets/input_aids.h"
#include "app/ui/widgets/layout_aids.h"
#include "app/ui/widgets/option_selector.h"
#include "app/ui/widgets/scroll_aids.h"
#include "app/ui/widgets/tab_manager.h"
#include "app/ui/widgets/toggle_switch.h"
#include "app/ui/widgets/ui_tabs.h"
#include "app/ui/widgets/ui_visibility_manager.h"
#include "content/ui/choices.h"
#include "engine/host/application.h"
#include "gameplay/camera/camera_drag_controller.h"
#include "packages/device/platform.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

class WidgetsTest : public UiTest {
 protected:
  // What `build` returns, once it is awake.
  template <class Builder>
  auto& Make(Builder build) {
    // The builder must return a reference, hence the "-> auto&" on the lambdas below: the address
    // of its result is kept after BuildUi has returned.
    std::remove_reference_t<std::invoke_result_t<Builder, Object&>>* made = nullptr;
    BuildUi([&](Object& page) { made = &build(page); });
    return *made;
  }

  // The returned function writes to the fixture's list, so several widgets can share one record
  // and their calls stay in order.
  std::function<void(int)> Recorder() {
    return [this](int value) { recorded.push_back(value); };
  }

  std::vector<int> recorded;
};

TEST_F(WidgetsTest, ASelectorStopsAtItsEndsOrLoops) {
  auto& selector = Make([](Object & page) -> auto& {
    return Selector(Widget(page), "s", {Plain("a"), Plain("b"), Plain("c")}).Get<OptionSelector>();
  });
  selector.onOptionSelected = Recorder();
  selector.SelectOption(0, true);
  // At the first option without looping, the left arrow is dimmed to 0.3, and the tap that follows
  // adds nothing to the list.
  EXPECT_EQ(selector.leftButtonImage->color.a, 0.3f);
  Tap(selector.leftButton->Owner());
  for (int i = 0; i < 3; ++i) Tap(selector.rightButton->Owner());
  EXPECT_EQ(selector.title->text, "c");
  selector.loopOptions = true;
  // Index 3 is one past the last of three options, so with looping on it lands on 0 and is
  // reported. The left arrow then goes round from 0 to 2, which gives the closing 0, 2.
  selector.SelectOption(3, true);
  Tap(selector.leftButton->Owner());
  EXPECT_THAT(recorded, ElementsAre(1, 2, 0, 2));
}

TEST_F(WidgetsTest, BothSwitchesFlipOnATapAndOnlyWhileShown) {
  auto& sliding = Make([](Object & page) -> auto& { return SlideSwitch(Widget(page), "s").Get<ToggleSwitch>(); });
  sliding.onToggle = Recorder();
  Tap(sliding.Owner());
  EXPECT_EQ(sliding.backgroundImage->color, sliding.offBackgroundColor);
  EXPECT_LT(sliding.knob->Owner().Get<UiRect>()->anchoredPosition.x, 0);
  sliding.Owner().SetActive(false);
  // A switch that is not shown ignores the request and stays off.
  sliding.Switch(true);
  EXPECT_FALSE(sliding.isEnabled);

  Object& box = AddBox(canvas, {}, {50, 50});
  box.Add<Button>();
  auto& plain = box.Add<VELMORAX::UISystem::ToggleSwitch>();
  plain.OnSwitchStateChanged = Recorder();
  plain.OnSwitchON.Subscribe(box, [&] { recorded.push_back(9); });
  Tap(box);
  // Hiding and showing the box while it is on raises OnSwitchON again but not
  // OnSwitchStateChanged. That is the second 9, with no 1 before it.
  box.SetActive(false);
  box.SetActive(true);
  Tap(box);
  EXPECT_THAT(recorded, ElementsAre(0, 1, 9, 9, 0));
}

TEST_F(WidgetsTest, TabsAndRadioButtonsKeepExactlyOneActive) {
  auto& tabs = canvas.Add<UITabManager>();
  auto& radios = canvas.Add<UIRadioToggleGroup>();
  for (int i = 0; i < 3; ++i) {
    tabs.tabs.emplace_back(canvas.Add<UITab>())->OnActiveState.Subscribe(canvas, [=, this] {
      recorded.push_back(10 + i);
    });
    radios.options.emplace_back(canvas.Add<UIRadioToggle>())->activeState = AddBox(canvas);
  }
  tabs.OnTabSelected = radios.OnToggleSwitched = Recorder();
  tabs.SelectTab(tabs.tabs[1]);
  // The flag decides whether OnTabSelected is told: index 2 gives 12 and 2, while index 0 gives
  // only 10. Choosing by tab reports first and activates after (1, 11); choosing by index does the
  // reverse.
  tabs.SelectTab(2, true);
  tabs.SelectTab(0, false);
  EXPECT_THAT(std::exchange(recorded, {}), ElementsAre(1, 11, 12, 2, 10));
  EXPECT_EQ(std::ranges::count_if(tabs.tabs, [](UITab* tab) { return tab->isActiveNow; }), 1);

  radios.SelectOption(radios.options[2]);
  // Choosing by index swaps the active states but neither reports nor moves selectedOptionIndex,
  // so both checks below still see 2.
  radios.SelectOption(1);
  EXPECT_THAT(recorded, ElementsAre(2));
  EXPECT_EQ(radios.selectedOptionIndex, 2);
  EXPECT_TRUE(radios.options[1]->activeState->ActiveSelf() && !radios.options[2]->activeState->ActiveSelf());
}

TEST_F(WidgetsTest, APageWithoutAButtonLeavesTheButtonsAsTheyWere) {
  Object& button = AddBox(canvas);
  Object& marker = canvas.AddChild("Marker");
  auto& manager = canvas.Add<TabManager>();
  manager.tabs = {{button, marker}, {AddBox(canvas), AddBox(canvas), AddBox(canvas)}, kBlack, kClear};
  manager.SelectTab(0);
  // The third page has no button, so the page changes while the button keeps the colour it had
  // from page 0. The index -1 then leaves page 2 showing.
  manager.SelectTab(2);
  manager.SelectTab(-1);
  EXPECT_EQ(button.Get<Image>()->color, kBlack);
  EXPECT_FALSE(marker.ActiveSelf());
  EXPECT_TRUE(manager.tabs.gameObjects[2]->ActiveSelf() && !manager.tabs.gameObjects[0]->ActiveSelf());
}

TEST_F(WidgetsTest, AFilterDropsCharactersBeforeItChangesTheirCase) {
  auto& filter = Make([](Object & page) -> auto& {
    page.Add<InputField>().label = AddLabel(page);
    return page.Add<InputFieldFilter>();
  });
  filter.rule.charactersCase = InputFieldFilter::CharactersCase::UPPER;
  filter.rule.characters = {{'a', 'z'}};
  filter.inputField->SetText("ab1 c!ñ");
  EXPECT_EQ(filter.inputField->Text(), "AB1 C");
  // The typed letters are still small when they are compared with A to Z, so they are dropped
  // before they could be made capitals. The digit and the space pass under both ranges.
  filter.rule.characters = {{'A', 'Z'}};
  filter.inputField->SetText("ab1 c");
  EXPECT_EQ(filter.inputField->Text(), "1 ");
}

TEST_F(WidgetsTest, TheIndicatorShowsWhileMoreWaitsBelow) {
  auto& indicator = Make([](Object & page) -> auto& {
    auto& added = page.Add<ScrollViewContentAvailableIndicator>();
    added.scrollRect = AddScrollView(page, {400, 1300});
    added.scrollRect->Owner().Add<ResetScrollviewPosition>();
    added.indicatorView = AddBox(page);
    added.verticalScroll = true;
    return added;
  });
  indicator.scrollRect->SetNormalizedPosition({0, 0.11f});
  EXPECT_TRUE(indicator.indicatorView->ActiveSelf());
  indicator.ScrollToEnd();
  Run(0.5);
  EXPECT_FALSE(indicator.indicatorView->ActiveSelf());

  indicator.Owner().SetActive(false);
  // The content is shortened while the page is hidden, so opening it again has to start from
  // offset 0 and judge anew whether anything waits below.
  indicator.scrollRect->content->sizeDelta.y = 320;
  indicator.Owner().SetActive(true);
  EXPECT_EQ(indicator.scrollRect->Offset().y, 0);
  EXPECT_FALSE(indicator.indicatorView->ActiveSelf()) << "nearly all of it is in sight";
}

TEST_F(WidgetsTest, TabletsAreKnownByNameOrBySize) {
  struct Case {
    DeviceIdentity device;
    IVec2 pixels;
    float dpi;
    bool tablet;
  };

  // On Android both shape and size count. 1920 by 1200 has a diagonal of about 2264 pixels: 10
  // inches at 226 dpi, but 5.7 at 400. 2400 by 1080 at 100 dpi would be 26 inches, yet is refused
  // for its long shape. With a dpi of 0 no size can be worked out and the shape alone decides. For
  // the named devices the name outweighs the pixels.
  const Case cases[] = {
      {{Platform::Android}, {2400, 1080}, 100, false},  {{Platform::Android}, {1920, 1200}, 226, true},
      {{Platform::Android}, {1920, 1200}, 400, false},  {{Platform::Android}, {1920, 1200}, 0, true},
      {{Platform::IPhone, "iPad7,5"}, {1, 1}, 1, true}, {{Platform::IPhone, "iPhone9"}, {1920, 1200}, 100, false},
      {{Platform::Desktop}, {1920, 1200}, 96, false}};
  for (const Case& c : cases) {
    Device() = c.device;
    App().screenSize = c.pixels;
    App().screenDpi = c.dpi;
    // The page is built after the device and screen are set, because the scaler's mode is read
    // straight after building.
    const auto& scaler =
        Make([](Object & page) -> auto& { return page.Add<CanvasScaleChanger>().Owner().Add<CanvasScaler>(); });
    EXPECT_EQ(scaler.screenMatchMode == CanvasScaler::ScreenMatchMode::Expand, c.tablet) << &c - cases;
  }
}

TEST_F(WidgetsTest, TheInterfaceFadesFromWhereItIsWhileTheCameraIsDragged) {
  const auto& group = Make([](Object & page) -> auto& {
    return *(page.Add<UIVisibilityManager>().mainCanvasGroup = page.Add<CanvasGroup>());
  });
  CameraDragController::onDragEvent.Raise(true);
  Run(0.25);
  CameraDragController::onDragEvent.Raise(false);
  // Half faded after a quarter of a second. No frame runs between the end of the drag and this
  // check, so a jump back to full would show here.
  EXPECT_NEAR(group.alpha, 0.5f, 0.1f);
  Run(1);
  EXPECT_EQ(group.alpha, 1);
}

}  // namespace
}  // namespace qv
