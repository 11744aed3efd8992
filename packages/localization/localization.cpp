/*
 * Turns terms into text in the player's language and keeps labels in step with it. Translate looks
 * a term up in the shared glossary, falls back to English and then to the term, and fills in the
 * parameters. SetLanguage stores a choice and raises an event, on which enabled LocalizedText
 * components translate anew. The language is not cached: CurrentLanguage works it out from the
 * prefs and the device on each call.
 */
#include "packages/localization/localization.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "engine/ui/label.h"
#include "packages/device/platform.h"
#include "packages/localization/glossary.h"

namespace qv {
namespace Localization {
namespace {

constexpr std::string_view kLanguageKey = "LANGUAGE";

struct State {
  Glossary glossary{AssetPath("translations")};
  Event<> onLanguageChanged;
  std::set<std::string, std::less<>> asked;
};

const Language* LanguageCalled(std::string_view called) {
  const std::string wanted = ToLower(called);
  for (const Language& language : Languages()) {
    // "ES" and "SPANISH" both find Spanish. The code is compared as it stands, so codes in the
    // table have to be lower case.
    if (language.code == wanted || ToLower(language.name) == wanted) return &language;
  }
  return nullptr;
}

// In one pass, so that a value which looks like a parameter stays as it is.
std::string Filled(std::string_view text, const Parameters& parameters) {
  std::string filled;
  while (!text.empty()) {
    const size_t close = text.front() == '{' ? text.find('}') : text.npos;
    // For "{seconds} left" `close` is 8, and the name is the 7 characters after the brace.
    const auto named = [&](const auto& parameter) { return parameter.first == text.substr(1, close - 1); };
    const auto parameter = close == text.npos ? parameters.end() : std::ranges::find_if(parameters, named);
    if (parameter == parameters.end()) {
      // An unknown name or an unclosed brace is plain text. Only one character is passed over, so
      // in "{a {b}" the parameter b is still found.
      filled += text.front();
      text.remove_prefix(1);
    } else {
      filled += parameter->second;
      text.remove_prefix(close + 1);
    }
  }
  return filled;
}

}  // namespace

std::span<const Language> Languages() {
  static const std::array<Language, 3> kLanguages{Language{"en", "English"}, {"es", "Spanish"}, {"ar", "Arabic", true}};
  return kLanguages;
}

// Until the player chooses, the device's own language, where we have it.
const Language& CurrentLanguage() {
  const auto known = [](std::string_view code) { return std::ranges::find(Languages(), code, &Language::code); };
  // A stored code that matches no language is ignored, and the device's list is tried in its
  // order.
  if (const auto stored = known(Prefs::GetString(kLanguageKey)); stored != Languages().end()) return *stored;
  for (const std::string& wanted : Device().languages) {
    if (const auto spoken = known(wanted); spoken != Languages().end()) return *spoken;
  }
  return Languages().front();
}

void SetLanguage(std::string_view language) {
  const Language* chosen = LanguageCalled(language);
  if (!chosen) return;
  // Has to be worked out before the choice is stored, since CurrentLanguage reads it back.
  // Comparing addresses works because both point into the one static table.
  const bool changes = chosen != &CurrentLanguage();
  // Stored even if nothing changes, so that the choice holds when the device's language becomes
  // another.
  Prefs::SetString(kLanguageKey, chosen->code);
  if (changes) OnLanguageChanged().Raise();
}

Event<>& OnLanguageChanged() { return Service<State>().onLanguageChanged; }

std::string Translate(std::string_view term, const Parameters& parameters) {
  if (term.empty()) return {};
  State& state = Service<State>();
  // Noted for MissingTerms; the check spares building a string for a term asked for before.
  if (!state.asked.contains(term)) state.asked.emplace(term);
  const std::string* text = state.glossary.Find(term, CurrentLanguage().code);
  if (!text) text = state.glossary.Find(term, Languages().front().code);
  return Filled(text ? *text : term, parameters);
}

std::vector<std::string> MissingTerms() {
  const State& state = Service<State>();
  std::vector<std::string> missing;
  for (const std::string& term : state.asked) {
    // The glossary gives every term it knows an English text, so a term that lacks English is in
    // none of its files.
    const auto lacksIt = [&](const Language& language) { return !state.glossary.Find(term, language.code); };
    if (std::ranges::any_of(Languages(), lacksIt)) missing.push_back(term);
  }
  return missing;
}

}  // namespace Localization

LocalizedText::LocalizedText(std::string term) : term(std::move(term)) {}

void LocalizedText::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  Show();
}

void LocalizedText::SetParameter(std::string name, std::string value) {
  // The old value has to go, for Filled takes the first parameter of that name.
  std::erase_if(parameters, [&](const auto& parameter) { return parameter.first == name; });
  parameters.emplace_back(std::move(name), std::move(value));
  Show();
}

void LocalizedText::OnEnable() {
  // The language may have changed while this was disabled and not listening.
  Show();
  WhileEnabled(Localization::OnLanguageChanged(), [this] { Show(); });
}

void LocalizedText::Show() {
  auto* label = Owner().Get<Label>();
  // An empty term leaves the last text standing.
  if (label && !term.empty()) label->text = Localization::Translate(term, parameters);
}

}  // namespace qv
