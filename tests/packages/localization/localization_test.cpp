/*
 * Checks how translation files become a glossary, how labels follow the chosen language, and what
 * happens to terms that have no translation. The shipped files are then read directly and compared
 * language by language. The last test runs without the fixture, because a message about a failed
 * start has to be translated before any engine exists.
 */
#include "packages/localization/localization.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/host/engine.h"
#include "engine/store/folder_lock.h"
#include "engine/store/prefs.h"
#include "packages/device/platform.h"
#include "packages/localization/glossary.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

using namespace Localization;
using LocalizationTest = UiTest;

TEST_F(LocalizationTest, FilesAreMergedAndABadOneIsLeftOutWhole) {
  const TemporaryFolder folder;
  folder.Write("a.json", R"({"Go": {"es": "Ya"}, "Hint": {"en": "A hint"}})");
  folder.Write("b.json", R"({"Go": {"es": "Vamos", "ar": "هيا"}})");
  folder.Write("c.json", R"({"Good": {"es": "Bien"}, "Wrong": {"es": 3}})");
  const Glossary glossary(folder.Path());
  // "Go" has no English text in either file, so the term itself is the answer.
  EXPECT_THAT(glossary.Find("Go", "en"), testing::Pointee(std::string("Go")));
  // Both files give a Spanish text and the one from a.json stays; b.json adds just the language
  // that was absent.
  EXPECT_THAT(glossary.Find("Go", "es"), testing::Pointee(std::string("Ya")));
  EXPECT_THAT(glossary.Find("Go", "ar"), testing::Pointee(std::string("هيا")));
  EXPECT_THAT(glossary.Find("Hint", "en"), testing::Pointee(std::string("A hint")));
  // "Good" is well formed, but it shares a file with the number 3 and goes with it.
  EXPECT_FALSE(glossary.Find("Hint", "es") || glossary.Find("Good", "es"));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("c.json")));
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageEvenIfHiddenWhenItChanged) {
  Label& shown = AddLabel(canvas);
  Label& hidden = AddLabel(canvas);
  shown.Owner().Add<LocalizedText>("Reward in {seconds}").SetParameter("seconds", "4");
  hidden.Owner().Add<LocalizedText>("Language");
  hidden.Owner().SetActive(false);

  SetLanguage("spanish");
  // An unknown language leaves the previous choice in force.
  SetLanguage("Klingon");
  hidden.Owner().SetActive(true);
  EXPECT_EQ(shown.text, "Premio en 4");
  EXPECT_EQ(hidden.text, "Idioma");

  Prefs::SetString("LANGUAGE", "xx");
  EXPECT_EQ(CurrentLanguage().code, "en");
}

TEST_F(LocalizationTest, AnUnknownTermStandsForItselfAndIsReported) {
  SetLanguage("ar");
  // Values are put in with a single pass: the "{b}" that replaces {a} is not replaced again, and
  // {c} and the lone brace stay as they are.
  EXPECT_EQ(Translate("{a} beat {b} {c} {", {{"a", "{b}"}, {"b", "Ana"}}), "{b} beat Ana {c} {");
  Translate("Language");
  EXPECT_THAT(MissingTerms(), testing::ElementsAre("{a} beat {b} {c} {"));
}

// Each name keeps its opening brace, so "in {seconds}" gives "{seconds". A brace that is not
// closed takes the rest of the text. Being a set, the result ignores order and repeats, which
// translations may change.
std::set<std::string> ParametersIn(std::string_view text) {
  std::set<std::string> names;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    names.emplace(text.substr(open, text.find('}', open) - open));
  }
  return names;
}

TEST_F(LocalizationTest, EveryShippedTermHasEachLanguageWithTheSameParameters) {
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("translations"))) {
    for (const auto& [term, texts] : Json::ReadFile(file).Members()) {
      for (const Language& language : Languages().subspan(1)) {
        SCOPED_TRACE(fmt::format("{}: \"{}\" in {}", file.path().filename().string(), term, language.name));
        const auto text = texts[language.code].Or(std::string());
        EXPECT_NE(text, "");
        // A term without an English text is its own English text, so its parameters set the
        // standard.
        EXPECT_EQ(ParametersIn(text), ParametersIn(texts["en"].Or(term)));
      }
    }
  }
}

// As the game does when it cannot start: no engine runs, and no saved choice of language can be read.
TEST(StartingGame, AFolderItCannotUseIsToldInTheSystemsLanguage) {
  const TemporaryFolder folder;
  // Held until the end of the test, which is what makes the second engine refuse the folder.
  const FolderLock taken(folder.Path());
  std::optional<Engine::FolderError> refusal;
  try {
    Engine second({.dataFolder = folder.Path()});
  } catch (const Engine::FolderError& failure) {
    // Copied, because the sentence and its parameters are needed after the handler has ended.
    refusal = failure;
  }
  ASSERT_TRUE(refusal) << "a second game used a folder in use";
  EXPECT_THAT(refusal->what(), testing::HasSubstr("is in use by another game"));

  Device().languages = {"es"};
  EXPECT_EQ(Translate(refusal->sentence, refusal->parameters),
            fmt::format("La carpeta de datos {} la está usando otra partida abierta. Ciérrala, o inicia el juego con "
                        "--data y otra carpeta.",
                        folder.Path().string()));
  EXPECT_EQ(Translate("Quorvane cannot start"), "Quorvane no puede arrancar");
  StopServices();
}

}  // namespace
}  // namespace qv
