/*
 * Opens the home scene's screens one after another in several window shapes and gathers their
 * texts, to compare a change of language in the running game with a new start in that language. A
 * second suite starts the game with various device languages and checks which one it speaks. Both
 * rely on a chosen language outlasting LaunchToHome.
 */
#include <map>

#include "app/ui/ui_manager.h"
#include "engine/host/application.h"
#include "engine/store/prefs.h"
#include "packages/localization/localization.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

// Goes through all the screens that the home scene has, so that a new one is covered from its first day.
class HomeScreens : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  using Texts = std::map<std::string, std::vector<std::string>>;  // by screen

  Texts ReadAll() {
    Texts texts;
    UIManager& screens = *UIManager::Instance();
    for (UIScreen* screen : screens.GetAllScreens()) {
      screens.OpenScreen(screen);
      pilot->Wait(1.5);
      for (const IVec2& shape : {IVec2(1024, 768), IVec2(2400, 1080), IVec2(1280, 720)}) {
        App().screenSize = shape;
        pilot->Frames();
        ExpectTidy();
      }
      for (const WidgetInfo& widget : InspectWidgets())
        texts[screen->Owner().name].push_back(WithoutDigits(widget.text));
      screens.OpenScreen(screens.mainScreen);
      pilot->Wait(0.6);
    }
    return texts;
  }

  // Clocks move on between two readings.
  static std::string WithoutDigits(std::string text) {
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
  }
};

TEST_P(HomeScreens, AreTidyAndReadTheSameAfterAChangeOfLanguageAsAfterARestart) {
  LaunchToHome();
  // Shows the screens once in the starting language, so that the change has to reach texts already
  // on display. The reading itself is not needed.
  ReadAll();
  Localization::SetLanguage(GetParam());
  Texts afterTheChange = ReadAll();
  LaunchToHome();
  // A screen missing from the earlier reading yields an empty list here, and so fails if it has
  // texts now.
  for (const auto& [screen, texts] : ReadAll()) EXPECT_EQ(afterTheChange[screen], texts) << screen;
}

INSTANTIATE_TEST_SUITE_P(, HomeScreens, testing::Values("es", "ar"));

using FirstStart = GameTest;

TEST_F(FirstStart, SpeaksTheDevicesLanguageUntilThePlayerChoosesOne) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"es"}, "Tu edad"},
      {{"fr", "ar", "es"}, "عمرك"},
      {{"fr"}, "Your age"},
      {{}, "Your age"},
  };
  for (const auto& [languages, question] : cases) {
    SCOPED_TRACE(question);
    // Forgets what the case before has stored, so that each launch is a first start. It must come
    // before Launch.
    Prefs::DeleteAll();
    options.languages = languages;
    Launch();
    pilot->Wait(1);
    EXPECT_TRUE(ShowsText(question));
  }
  options.languages = {"es"};
  LaunchToHome();
  EXPECT_EQ(Localization::CurrentLanguage().code, "es");
  // The device still asks for Spanish, so the next start shows that the player's choice outranks
  // it.
  Localization::SetLanguage("English");  // as the settings' list does
  LaunchToHome();
  EXPECT_EQ(Localization::CurrentLanguage().code, "en");
}

}  // namespace
}  // namespace qv
