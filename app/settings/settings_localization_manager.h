#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace qv {

// The list of languages.
class SettingsLocalizationManager : public Component {
 public:
  Color defaultColor;  // of an option's background
  Color selectedColor;
  Template optionTemplate;  // a button with an image; below it a LocalizedText, and below that the check mark
  Ref<Object> container;

  void SelectLanguage(const std::string& languageName);
  void UpdateOptions();

 protected:
  NEEDS_WIRING(optionTemplate, container)
  void OnStart() override;

 private:
  struct LanguageOption {
    Ref<Image> image;
    Ref<Image> checkMarkIcon;
    std::string langTitle;
  };

  void AddOption(const std::string& languageName);

  std::vector<LanguageOption> languages;
};

}  // namespace qv
