/*
 * Plays the widgets' workshop as a user would, once as a desktop and once as an Android device.
 * Each pass launches the game afresh, taps and types through the scene, and leaves for the main
 * menu.
 */
#include "app/ui/animators/self_starting_animations.h"
#include "content/workshops/workshops.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using WidgetsWorkshop = GameTest;

TEST_F(WidgetsWorkshop, CanBePlayedAndLeft) {
  for (const Platform platform : {Platform::Desktop, Platform::Android}) {
    // The platform has to be chosen before the launch that is to run under it.
    options.platform = platform;
    LaunchToHome();
    LoadScene(Workshop::Widgets);
    ExpectTidy();
    EXPECT_EQ(Shows("DesktopOnly"), platform == Platform::Desktop);

    // The label's preferred width stands in for its font, so it is measured before the taps and
    // compared after them.
    const float before = pilot->FindWidget("Switch").value().object->GetInChildren<Label>()->PreferredSize().x;
    for (const char* name : {"PlayAnimation:0", "Switch", "Radio:2", "SetOption:1", "Share", "Capitals"}) Tap(name);
    pilot->Type("ab 1c");
    EXPECT_EQ(TextOf("Capitals"), "AB C");
    EXPECT_EQ(TextOf("ShareValue"), "0.50");
    EXPECT_NE(pilot->FindWidget("Switch")->object->GetInChildren<Label>()->PreferredSize().x, before) << "its font";

    // Shrunk, the star stands still until it is set growing again.
    const Object& star = Scenes::Find<AnimationRectTransformWidthHeight>()->Owner();
    const auto starSize = [&] { return star.Get<UiRect>()->sizeDelta.x; };
    Tap("ReverseAnimation");
    pilot->Wait(1.5);
    // The first wait lets the shrinking finish; an unchanged width a second later shows that it
    // really stopped.
    const float shrunk = starSize();
    pilot->Wait(1);
    EXPECT_EQ(starSize(), shrunk);
    Tap("AnimateView");
    pilot->Wait(0.5);
    EXPECT_GT(starSize(), shrunk);

    Tap("ScrollToEnd");
    pilot->Wait(0.5);
    EXPECT_TRUE(ShowsText("Row 20") && !Shows("ScrollToEnd"));
    Tap("LoadScene:1");
    AwaitScreen("screenMainMenu");
  }
}

}  // namespace
}  // namespace qv
