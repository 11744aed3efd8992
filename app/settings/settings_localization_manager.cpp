/*
 * Builds one button for each language that the localization package lists, and marks the current
 * one. A press changes the language and then repaints the options.
 */
#include "app/settings/settings_localization_manager.h"

#include "engine/ui/button.h"
#include "packages/localization/localization.h"

namespace qv {

void SettingsLocalizationManager::SelectLanguage(const std::string& languageName) {
  Localization::SetLanguage(languageName);
  UpdateOptions();
}

void SettingsLocalizationManager::UpdateOptions() {
  const std::string& currentLanguage = Localization::CurrentLanguage().name;
  for (const LanguageOption& option : languages) {
    const bool selected = option.langTitle == currentLanguage;
    option.image->color = selected ? selectedColor : defaultColor;
    option.checkMarkIcon->SetEnabled(selected);
  }
}

void SettingsLocalizationManager::OnStart() {
  for (const Localization::Language& language : Localization::Languages()) AddOption(language.name);
  UpdateOptions();
}

void SettingsLocalizationManager::AddOption(const std::string& languageName) {
  Object& option = Instantiate(optionTemplate, *container);
  option.name = "SelectLanguage:" + languageName;
  // Captures the name by value, because the parameter is gone by the time of a press.
  Ref(option.Get<Button>())->onClick.Subscribe(*this, [this, languageName] { SelectLanguage(languageName); });
  const Ref text = option.GetInChildren<LocalizedText>();
  text->SetTerm(languageName);
  // The check mark is looked up from the text's object, not from the option's root, so the
  // template has to keep that image with the text.
  languages.push_back({option.Get<Image>(), text->Owner().GetInChildren<Image>(), languageName});
}

}  // namespace qv
