/*
 * Drives the whole game through a pilot and turns what it shows into waits, taps and checks.
 * Launch builds the pilot from the options, and the waits in this class run through Await, which
 * polls a condition and throws with a description of the screen when time runs out. Tap builds on
 * that by scrolling towards its widget between looks, and ExpectTidy inspects the visible widgets
 * against the screen and one another. The pilot must exist before the other steps are used.
 */
#include "tests/support/game/game_test.h"

#include <fmt/core.h>

#include "app/player_age.h"
#include "app/scene_loader.h"
#include "content/ui/theme.h"
#include "engine/host/application.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "packages/device/local_consent.h"
#include "packages/localization/localization.h"

namespace qv {
namespace {

// Tap looks on polls 0, 3, 6 and so on, which gives a scroll some polls to take effect before the
// next look.
constexpr int kFramesBetweenLooks = 3;

// Texts appear in quotes and other widgets by object name, with "dead" on those that cannot be
// used, as in "[StartGame] [Back dead]".
std::string DescribeScreen(const Pilot& pilot) {
  const GameState state = pilot.State();
  std::string description = fmt::format("scene {}, screen {}:", state.scene, state.screen);
  for (const WidgetInfo& widget : InspectWidgets()) {
    description += widget.kind == "text" ? fmt::format(" \"{}\"", widget.text)
                                         : fmt::format(" [{}{}]", widget.object->name, widget.usable ? "" : " dead");
  }
  return description;
}

// The walk does not stop at a match, so with several active objects of the name the last one
// visited is returned; null if there is none.
Object* FindActive(std::string_view name) {
  Object* found = nullptr;
  for (const Scene* scene : Scenes::Loaded()) {
    for (Object* root : scene->Roots()) {
      root->Walk([&](Object& object) { found = object.name == name && object.ActiveInHierarchy() ? &object : found; });
    }
  }
  return found;
}

// Of the widgets that must keep clear of each other: controls within reach, but not the areas behind them.
bool TakesRoom(const WidgetInfo& widget) { return widget.usable && widget.kind != "area" && widget.kind != "scroll"; }

// The overlap must exceed one unit both ways: 40 by 0.8 does not count. A widget inside the other
// is no collision either.
bool Collide(const WidgetInfo& a, const WidgetInfo& b) {
  const Vec2 shared = a.rect.Intersection(b.rect).Size();
  return std::min(shared.x, shared.y) > 1 && !a.object->IsWithin(*b.object) && !b.object->IsWithin(*a.object);
}

}  // namespace

GameTest::GameTest() { options.engine = {.dataFolder = folder.Path(), .seed = 1}; }

// The old pilot is destroyed before the new one is built, so two never use the data folder at
// once.
void GameTest::Launch() {
  pilot.reset();
  pilot.emplace(options);
}

void GameTest::LaunchToHome() {
  Launch();
  PassFirstStart();
}

// Stores an answer only where none is stored yet, so values from the test or from an earlier
// launch stay.
void GameTest::PassFirstStart() {
  if (PlayerAge::Stored() == PlayerAge::kUnknown) Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::USER_AGE, 30);
  if (!LocalConsent::StoredAnswer()) Prefs::SetBool(LocalConsent::kAnswerKey, true);
  AwaitScreen("screenMainMenu");
  AwaitScene(SceneLoader::GarageSceneBuildIndex);
}

void GameTest::LoadScene(int buildIndex) {
  pilot->Load(buildIndex);
  AwaitScene(buildIndex);
}

void GameTest::Await(std::string_view what, const std::function<bool()>& done, double seconds) {
  if (pilot->WaitUntil(done, seconds)) return;
  throw PilotError(fmt::format("Waited in vain for {} in {}", what, DescribeScreen(*pilot)));
}

void GameTest::AwaitScene(int buildIndex, double seconds) {
  // The scene can be active while the loader still exists, so both are checked.
  const auto arrived = [&] { return Scenes::Active().BuildIndex() == buildIndex && !SceneLoader::Instance(); };
  Await(fmt::format("scene {}", buildIndex), arrived, seconds);
}

void GameTest::AwaitScreen(std::string_view name, double seconds) {
  Await(
      name, [&] { return pilot->State().screen == name; }, seconds);
}

void GameTest::Tap(std::string_view name) {
  int frames = 0;
  Await(name, [&] {
    if (frames++ % kFramesBetweenLooks != 0) return false;
    const auto widget = pilot->FindWidget(name);
    if (widget && widget->usable) return true;
    // Posting the wheel event proves nothing yet; a later look decides whether the widget can be
    // reached.
    ScrollTo(name);
    return false;
  });
  pilot->Tap(name);
}

// Turns the wheel one notch towards the widget. An absent widget, or one outside a scroll view, is
// left alone, and Tap's wait then goes on.
void GameTest::ScrollTo(std::string_view name) {
  const Object* wanted = FindActive(name);
  const ScrollView* view = wanted ? wanted->GetInParents<ScrollView>() : nullptr;
  if (!view) return;
  const Vec2 middle = view->viewport->ScreenRect().Centre();
  const Vec2 away = wanted->Get<UiRect>()->ScreenRect().Centre() - middle;
  // In a vertical view a target 400 above the middle on the y axis gives 1; in a horizontal one a
  // target 400 to the right gives -1.
  Input::Post(WheelEvent{(view->vertical ? away.y : -away.x) > 0 ? 1.f : -1.f, middle});
}

bool GameTest::Shows(std::string_view name) const { return pilot->FindWidget(name).has_value(); }

bool GameTest::ShowsText(std::string_view fragment) const {
  return std::ranges::any_of(InspectWidgets(),
                             [&](const WidgetInfo& w) { return w.text.find(fragment) != w.text.npos; });
}

std::string GameTest::TextOf(std::string_view name) const {
  const auto widget = pilot->FindWidget(name);
  if (!widget) throw PilotError(fmt::format("There is no {} in {}", name, DescribeScreen(*pilot)));
  return widget->text;
}

void GameTest::ExpectTidy() {
  SCOPED_TRACE(fmt::format("{} at {}x{}", pilot->State().screen, App().screenSize.x, App().screenSize.y));
  const Rect screen{Vec2(-1), Vec2(App().screenSize) + 1.f};
  const std::vector<WidgetInfo> widgets = InspectWidgets();
  for (const WidgetInfo& widget : widgets) {
    const std::string what = fmt::format("{} \"{}\"", widget.object->Path(), widget.text);
    EXPECT_FALSE(widget.clipped) << what << " is cut";
    EXPECT_FALSE(widget.lacksGlyphs) << what << " lacks a glyph";
    EXPECT_GE(widget.textSize, Theme::kSmallestText - 0.5f) << what << " is smaller than any text may be";
    // What a player wrote may be one long word; the game's own words are never broken.
    if (const auto* label = widget.object->Get<Label>(); label && label->wraps && label->richText) {
      EXPECT_LE(label->LeastWidth(), widget.object->Get<UiRect>()->Size().x + 0.5f) << what << " breaks a word";
    }
    EXPECT_TRUE(screen.Contains(widget.rect.min) && screen.Contains(widget.rect.max)) << what << " leaves the screen";
    for (const WidgetInfo& other : widgets) {
      // Stopping at the widget itself compares each pair once: with three widgets, 1-0, 2-0 and
      // 2-1.
      if (&other == &widget) break;
      EXPECT_FALSE(TakesRoom(widget) && TakesRoom(other) && Collide(widget, other))
          << what << " overlaps " << other.object->Path();
    }
  }
  EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
}

void GameTest::ExpectTidyEverywhere() {
  pilot->Wait(0.6);
  const IVec2 size = App().screenSize;
  for (const auto& language : Localization::Languages()) {
    Localization::SetLanguage(language.code);
    // The original size comes last, so the screen has it again after each language. The language
    // is left at English, whatever it was before.
    for (const IVec2& shape : {IVec2(1024, 768), IVec2(2400, 1080), size}) {
      App().screenSize = shape;
      pilot->Frames();
      ExpectTidy();
    }
  }
  Localization::SetLanguage("en");
}

}  // namespace qv
