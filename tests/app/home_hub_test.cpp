/*
 * Starts the game, goes to the home scene and works its screens as a player would, by tapping
 * buttons that are named by their action. The tests then read the scene's objects and the visible
 * widgets to check the camera, the written amounts and the layout. Screens and notices move with
 * time, so each step is followed by a wait before anything is measured. Layout tests repeat their
 * checks in several window shapes, from 4:3 to wider than 2:1.
 */
#include <algorithm>

#include "app/home/garage_screen_manager.h"
#include "app/ui/ui_manager.h"
#include "content/scenes/garage/rooms.h"
#include "content/ui/theme.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "engine/ui/inspector.h"
#include "gameplay/camera/camera_shake.h"
#include "garage/screens/car_selection_menu.h"
#include "progression/tasks/daily_tasks_screen.h"
#include "services/game_services.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using HomeHubTest = GameTest;

// Each screen frames the car its own way, and the garage's screens hold the camera still.
TEST_F(HomeHubTest, TheGarageSuitsItselfToTheScreenThatIsOpen) {
  struct Case {
    const char* button;
    float fieldOfView;  // degrees
    bool stillCamera, specs, car;
  };

  // Only customising the car widens the lens to 40 degrees, only the selection and the upgrades
  // show the specs, and only the choice of game mode hides the car and lets the camera shake.
  const Case cases[] = {
      {"OpenScreen:carCustomizationScreen", 40, true, false, true},
      {"OpenScreen:carSelectionScreen", 30, true, true, true},
      {"OpenScreen:carUpdgradingScreen", 30, true, true, true},
      {"OpenScreen:characterCustomizationScreen", 30, true, false, true},
      {"OpenScreen:screenGameModeSelection", 30, false, false, false},
  };
  LaunchToHome();
  const GarageScreenManager& hub = *GarageScreenManager::Instance();
  for (const Case& expected : cases) {
    Tap(expected.button);
    pilot->Wait(3);
    // The lens eases towards its angle, so half a degree is allowed for what remains after the
    // wait.
    EXPECT_NEAR(hub.garageCamera->fieldOfView, expected.fieldOfView, 0.5f) << expected.button;
    EXPECT_EQ(hub.cameraShakeManager->stopShaking, expected.stillCamera) << expected.button;
    EXPECT_EQ(hub.carSpecsView->ActiveSelf(), expected.specs) << expected.button;
    EXPECT_EQ(hub.carSelectionMenu->activeVehicleHolder->ActiveSelf(), expected.car) << expected.button;

    // Going back must restore the plain garage, which is also the state that the next case starts
    // from.
    Tap("OnBackButtonPressed");
    pilot->Wait(3);
    EXPECT_NEAR(hub.garageCamera->fieldOfView, 30, 0.5f) << "back from " << expected.button;
    EXPECT_FALSE(hub.carSpecsView->ActiveSelf()) << "back from " << expected.button;
    EXPECT_TRUE(hub.carSelectionMenu->activeVehicleHolder->ActiveSelf()) << "back from " << expected.button;
  }
}

// Rewards are written as the pop-up that pays them writes them, and no amount of thousands is left ungrouped.
TEST_F(HomeHubTest, EveryRewardWritesItsThousandsAlike) {
  struct Case {
    std::vector<const char*> open, close;
    const char* amount;  // one of the rewards on that screen
  };

  // The last case goes three steps deep, so it takes three steps to close. Each case has to end on
  // the main menu, where the next one begins.
  const Case cases[] = {
      {{"OpenScreen:dailyRewardsScreen"}, {"OnBackButtonPressed"}, "1 500"},
      {{"OpenScreen:dailyTasksScreen"}, {"OnBackButtonPressed"}, "5 500"},
      {{"OpenMenu"}, {"CloseMenu"}, "2 500"},
      {{"OpenMoreOptions"}, {"CloseMenu"}, "5 000"},
      {{"OpenScreen:screenGameModeSelection", "OpenScreen:screenCareerLevelSelection", "OnLevelSelected:0:4"},
       {"HideLevelRequirementsView", "OnBackButtonPressed", "OnBackButtonPressed"},
       "1 100"},
  };
  // Stops short of the home scene, so that the prefs below are in place before PassFirstStart
  // leads there and the level-up screen opens.
  Launch();
  Prefs::SetInt("PLAYER_XP", 460);  // two levels up at once, which pay 3 250 gold
  // Reaches up to 0_4, the pair that the last case picks with OnLevelSelected:0:4.
  for (int level = 1; level <= 4; ++level) Prefs::SetBool(fmt::format("LEV_IS_UNL_0_{}", level), true);
  PassFirstStart();
  AwaitScreen("levelUpUIScreen");
  const auto expectGrouped = [](std::string_view where) {
    // "+1500" loses its sign and is caught; "1 500" passes because of the space, and "250" because
    // it is short. A number with other words around it is not looked at.
    const auto isUngroupedAmount = [](std::string_view text) {  // four digits or more standing alone
      if (text.starts_with('+')) text.remove_prefix(1);
      return text.size() >= 4 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    for (const WidgetInfo& widget : InspectWidgets()) {
      EXPECT_FALSE(isUngroupedAmount(widget.text)) << where << ": " << widget.object->name << " reads " << widget.text;
    }
  };
  EXPECT_TRUE(ShowsText("3 250"));
  expectGrouped("levelUpUIScreen");
  Tap("OnBackButtonPressed");
  AwaitScreen("screenMainMenu");

  for (const Case& expected : cases) {
    for (const char* button : expected.open) {
      Tap(button);
      // The next button may belong to the screen that this tap opens, so it needs time to appear.
      pilot->Wait(1.5);
    }
    // Proves that the right screen is open. Without this, the check for ungrouped amounts could
    // pass on a screen that has none.
    EXPECT_TRUE(ShowsText(expected.amount)) << expected.open.back();
    expectGrouped(expected.open.back());
    for (const char* button : expected.close) {
      Tap(button);
      pilot->Wait(1.5);
    }
  }
}

// The gold rim of the stage, seen from where the visitor first stands, keeps clear of the car's name below it.
TEST_F(HomeHubTest, TheStageRimPassesOutsideTheCarsName) {
  LaunchToHome();
  pilot->Wait(3);  // the lens has settled
  const Camera& camera = *GarageScreenManager::Instance()->garageCamera;
  for (const IVec2& shape : {IVec2(1024, 768), IVec2(1280, 720), IVec2(1680, 720)}) {
    // The new size takes effect in the layout only when frames have run, hence the call below.
    App().screenSize = shape;
    pilot->Frames();
    for (const WidgetInfo& widget : InspectWidgets()) {
      if (widget.text != "YOUR CAR" && widget.object->name != "CarName") continue;
      // Walks round the rim in steps of one degree, and so tests points on it, not the curve
      // between them.
      for (int degrees = 0; degrees < 360; ++degrees) {
        const float angle = Radians(float(degrees));
        // The stage is centred on the world's origin at height 0: 0 degrees lies along z, 90 along
        // x.
        const Vec3 rim = camera.WorldToScreen(kStageRadius * Vec3(std::sin(angle), 0, std::cos(angle)));
        // A point behind the camera also gets screen coordinates, but they mean nothing, so a
        // positive depth is required first.
        EXPECT_FALSE(rim.z > 0 && widget.rect.Contains(Vec2(rim)))
            << widget.text << " at " << shape.x << "x" << shape.y << ", " << degrees << " degrees round";
      }
    }
  }
}

// The three prizes of the daily tasks stand side by side within their panel, with the beacons that ring them.
TEST_F(HomeHubTest, TheMainRewardOfTheTasksFitsItsPanel) {
  LaunchToHome();
  Tap("OpenScreen:dailyTasksScreen");
  pilot->Wait(1);
  const DailyTasksScreen& tasks = *Scenes::Find<DailyTasksScreen>();
  // The panel is reached from the hint, as the parent of the hint's object, so the test depends on
  // that nesting.
  const UiRect& panel = *tasks.mainRewardUnlockHint->Owner().Parent()->Get<UiRect>();
  for (const IVec2& shape : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2400, 1080)}) {
    App().screenSize = shape;
    pilot->Frames();
    const Rect room = panel.ScreenRect();
    // Turns canvas units into window pixels: a panel 800 units wide that covers 400 pixels gives
    // 0.5.
    const float scale = room.Size().x / panel.Size().x;  // window pixels to a canvas unit
    for (const DailyTasksScreen::RewardView& prize : tasks.mainRewardViews) {
      const Rect ringed = prize.availableAnimation->Parent()->Get<UiRect>()->ScreenRect();
      // The rect is widened by the gap on both sides before it is compared with the panel. The gap
      // is in canvas units and the rects are in pixels, hence the scale. Only the width is
      // checked.
      EXPECT_GE(ringed.min.x - Theme::kTightGap * scale, room.min.x) << shape.x << "x" << shape.y;
      EXPECT_LE(ringed.max.x + Theme::kTightGap * scale, room.max.x) << shape.x << "x" << shape.y;
    }
  }
}

// An achievement drops in at the top of whatever screen is open, and leaves that screen's title in sight.
TEST_F(HomeHubTest, TheAchievementNoticeLeavesEveryTitleInSight) {
  constexpr std::string_view kAchievement = "Car Lover 1";
  LaunchToHome();
  Prefs::SetInt("IS_REWARD_CLAIMED_3", 1);  // no reward comes over it all
  UIManager& screens = *UIManager::Instance();
  for (UIScreen* screen : screens.GetAllScreens()) {
    screens.OpenScreen(screen);
    for (const IVec2& shape : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2400, 1080)}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", screen->Owner().name, shape.x, shape.y));
      App().screenSize = shape;
      // Clears the stored progress, so that the same achievement counts as new and brings up its
      // notice in every round.
      Prefs::SetInt(fmt::format("ACHIEVEMENT_{}", kAchievement), 0);
      NativeGameServices().ReportAchievement(std::string(kAchievement), 100, [](const auto&) {});
      // Long enough for the notice to have dropped in, and short enough for it to be still there.
      pilot->Wait(0.6);
      const Object* strip = nullptr;
      // The notice need not be in the active scene, so all the loaded ones are searched from their
      // roots.
      for (const Scene* scene : Scenes::Loaded()) {
        for (Object* root : scene->Roots()) {
          if (root->name == "Achievement Notice")
            root->Walk([&](Object& object) { strip = object.name == "Strip" ? &object : strip; });
        }
      }
      // Ends the test here when no strip is found, since the lines below follow the pointer.
      ASSERT_TRUE(strip);
      const Rect notice = strip->Get<UiRect>()->ScreenRect();
      for (const WidgetInfo& widget : InspectWidgets()) {
        // Outside the titles, only the notice's own widgets are measured: their text must not
        // shrink below body size, with half a unit left for rounding.
        if (widget.object->name == "Title") {
          EXPECT_FALSE(notice.Overlaps(widget.rect)) << widget.text;
        } else if (widget.object->IsWithin(*strip)) {
          EXPECT_GE(widget.textSize, Theme::kBodyText - 0.5f) << widget.text;
        }
      }
      // Lets the notice leave before the next round, which would otherwise find the old one.
      pilot->Wait(3);
    }
  }
}

}  // namespace
}  // namespace qv
