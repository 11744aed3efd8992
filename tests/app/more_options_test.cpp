/*
 * Runs the game up to its home screen, opens the drawer of extras and taps widgets there by name,
 * then reads back the gold balance, the clipboard and the addresses the game tried to open.
 * Claimed gifts live in Prefs, which outlast a relaunch, so a test can claim in one launch and
 * check in the next.
 */
#include "app/economy/currency.h"
#include "engine/host/application.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_rect.h"
#include "packages/localization/localization.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

class MoreOptionsTest : public GameTest {
 protected:
  void OpenDrawer() {
    LaunchToHome();
    // Recording the address and returning true tells the game that the opening worked. The list is
    // not cleared here, so addresses add up when a test opens the drawer twice.
    App().openWithSystem = [this](const std::string& address) { return opened.push_back(address), true; };
    Tap("ToggleVisibility");
    pilot->Wait(1);
  }

  static int Gold() { return CurrencyManager::GoldCurrency().GetBalance(); }

  std::vector<std::string> opened;
};

TEST_F(MoreOptionsTest, AGiftPaysOnceForGood) {
  OpenDrawer();
  ExpectTidy();
  Tap("FreeGiftButtonClicked:2");
  Tap("FreeGiftButtonClicked:2");
  pilot->Wait(2.5);
  EXPECT_EQ(Gold(), 1000);
  pilot->Wait(2);
  // Two taps bring one reward: 1000 + 5000 = 6000, not 11000.
  EXPECT_EQ(Gold(), 6000);
  Tap("OnContinueButtonClicked");
  Tap("CloseMenu");  // the drawer has come back

  OpenDrawer();
  Tap("FreeGiftButtonClicked:2");
  pilot->Wait(4);
  EXPECT_EQ(Gold(), 6000);
  // Both early taps and the one after the relaunch opened the link, though a single one paid.
  EXPECT_THAT(opened,
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("/youtube?utm_source=Quorvane"))));
}

TEST_F(MoreOptionsTest, TheLastGiftSharesTheGameAndThenTheLinksComeFirst) {
  Launch();
  // Index 3 is left out, so it is the one gift still unclaimed.
  for (const int index : {0, 1, 2, 4, 5, 6}) Prefs::SetInt(fmt::format("IS_REWARD_CLAIMED_{}", index), 1);
  OpenDrawer();
  Tap("FreeGiftButtonClicked:3");
  pilot->Wait(1);
  EXPECT_TRUE(ShowsText("COPIED"));
  EXPECT_EQ(App().readClipboard(), "Come and drive with me in Quorvane! https://quorvane.example/quorvane/download");
  pilot->Wait(3);
  EXPECT_EQ(Gold(), 6000);
  EXPECT_FALSE(ShowsText("COPIED"));

  OpenDrawer();
  Tap("RateButtonClicked");
  // An exact match, so sharing went to the clipboard without opening an address.
  EXPECT_THAT(opened, testing::ElementsAre("https://quorvane.example"));
  pilot->Press(Key::Escape);
  pilot->Wait(1);
  EXPECT_FALSE(Shows("RateButtonClicked"));
  Tap("OpenSettings");
}

TEST_F(MoreOptionsTest, TheSharingNoticeLeavesTheDrawersTitleInSight) {
  Launch();
  Prefs::SetInt("IS_REWARD_CLAIMED_3", 1);  // no reward comes over it all
  OpenDrawer();
  const auto noticeStrip = [] {
    const Object* strip = nullptr;
    for (const Scene* scene : Scenes::Loaded()) {
      for (Object* root : scene->Roots()) {
        if (root->name == "Share Notice")
          root->Walk([&](Object& object) { strip = object.name == "Strip" ? &object : strip; });
      }
    }
    // With no strip found this is a default Rect, which might overlap nothing; the width check
    // below catches that case.
    return strip ? strip->Get<UiRect>()->ScreenRect() : Rect{};
  };
  for (const auto& language : Localization::Languages()) {
    Localization::SetLanguage(language.code);
    for (const IVec2& shape : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2400, 1080)}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", language.code, shape.x, shape.y));
      App().screenSize = shape;
      Tap("FreeGiftButtonClicked:3");
      pilot->Wait(0.6);
      const Rect notice = noticeStrip(), title = pilot->FindWidget("Extras").value().rect;
      EXPECT_GT(notice.Size().x, 0);
      EXPECT_FALSE(notice.Overlaps(title)) << "the notice covers the title";
      for (const char* words : {"Copied", "Paste it into a message to share it."}) {
        EXPECT_FALSE(pilot->FindWidget(words).value().clipped) << words;
      }
    }
  }
  Localization::SetLanguage("en");
}

}  // namespace
}  // namespace qv
