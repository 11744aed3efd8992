#include "engine/store/prefs.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

// The plate text as a person types it, on a desktop or on a phone with a keyboard.
class PlateDialog : public GameTest, public testing::WithParamInterface<Platform> {
 protected:
  void Open() {
    Tap("ChangeLicensePlateText");
    pilot->Wait(0.6);
    if (GetParam() != Platform::Desktop) Tap("inputField");
    for (int i = 0; i < 8; ++i) pilot->Press(Key::Backspace);
  }

  bool IsOpen() const { return Shows("OnConfirmButtonClicked"); }

  static std::string Saved() { return Prefs::GetString("CAR_NUMBER_PLATE_TEXT0", "VELMORAX"); }
};

TEST_P(PlateDialog, EscapeLeavesTheFieldBeforeItCancelsAndReturnSaves) {
  options.platform = GetParam();
  LaunchToHome();
  for (const char* name : {"OpenScreen:carCustomizationScreen", "CustomizationType:Plate"}) {
    Tap(name);
    pilot->Wait(0.6);
  }
  Open();
  pilot->Type("ada 1");
  pilot->Press(Key::Escape);
  pilot->Wait(0.5);
  EXPECT_TRUE(IsOpen()) << "the first Escape threw the plate away";
  EXPECT_EQ(TextOf("inputField"), "ADA 1");
  pilot->Press(Key::Escape);
  pilot->Wait(0.5);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Saved(), "VELMORAX");

  Open();
  pilot->Type("bob 22");
  pilot->Press(Key::Return);
  pilot->Press(Key::Escape);  // as a player who takes Return for done leaves the screen
  pilot->Wait(0.5);
  EXPECT_EQ(Saved(), "BOB 22");
}

INSTANTIATE_TEST_SUITE_P(, PlateDialog, testing::Values(Platform::Desktop, Platform::Android),
                         [](const auto& info) { return info.param == Platform::Desktop ? "Desktop" : "Android"; });

}  // namespace
}  // namespace qv
