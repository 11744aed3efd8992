#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

// Texts by term. assets/translations/<topic>.json maps each term to its text in each language:
//
//   "Play Again": {"es": "Jugar otra vez", "ar": "العب مجددًا"},
//   "Sixty seconds hint": {"en": "{seconds} seconds", "es": "{seconds} segundos", "ar": "{seconds} ثانية"}
//
// A term without "en" is its own English text.
namespace qv {

namespace Localization {

struct Language {
  std::string code;  // "es"
  std::string name;  // in English: "Spanish"
  bool rightToLeft = false;
};

using Parameters = std::vector<std::pair<std::string, std::string>>;

std::span<const Language> Languages();
const Language& CurrentLanguage();

// By code or by name. The choice is stored; an unknown language changes nothing.
void SetLanguage(std::string_view language);
Event<>& OnLanguageChanged();

// In the current language, else in English, else the term itself.
std::string Translate(std::string_view term, const Parameters& parameters = {});

// The terms that were asked for and that some language lacks.
std::vector<std::string> MissingTerms();

}  // namespace Localization

// Keeps the label on its object showing a term in the current language. Without a term it leaves the label alone.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string term = {});

  void SetTerm(std::string term);
  void SetParameter(std::string name, std::string value);

 protected:
  void OnEnable() override;

 private:
  void Show();

  std::string term;
  Localization::Parameters parameters;
};

}  // namespace qv
