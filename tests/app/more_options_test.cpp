#include "app/economy/currency.h"
#include "engine/host/application.h"
#include "engine/store/prefs.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

class MoreOptionsTest : public GameTest {
 protected:
  void OpenDrawer() {
    LaunchToHome();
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
  EXPECT_EQ(Gold(), 6000);
  Tap("OnContinueButtonClicked");
  Tap("CloseMenu");  // the drawer has come back

  OpenDrawer();
  Tap("FreeGiftButtonClicked:2");
  pilot->Wait(4);
  EXPECT_EQ(Gold(), 6000);
  EXPECT_THAT(opened,
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("/youtube?utm_source=Quorvane"))));
}

TEST_F(MoreOptionsTest, TheLastGiftSharesTheGameAndThenTheLinksComeFirst) {
  Launch();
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
  EXPECT_THAT(opened, testing::ElementsAre("https://quorvane.example"));
  pilot->Press(Key::Escape);
  pilot->Wait(1);
  EXPECT_FALSE(Shows("RateButtonClicked"));
  Tap("OpenSettings");
}

}  // namespace
}  // namespace qv
