#pragma once

#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace qv {

// Keeps a label showing a slider's value: "0.75".
class SliderValueToText : public Component {
 public:
  Ref<Slider> slider;
  Ref<Label> thisText;  // its own object's when not set

 protected:
  NEEDS_WIRING(slider)
  void OnEnable() override;
};

// Drops from a text field the characters that its rule does not allow, then sets the case of the rest.
class InputFieldFilter : public Component {
 public:
  enum class CharactersCase { DEFAULT, UPPER, LOWER };

  struct Character {
    char32_t firstCharacter;
    char32_t lastCharacter;  // inclusive
  };

  struct Rule {
    bool areNumbersAllowed = true;
    bool areSpacesAllowed = true;
    CharactersCase charactersCase = CharactersCase::DEFAULT;
    std::vector<Character> characters;
  };

  Rule rule;
  Ref<InputField> inputField;  // its own object's when not set

 protected:
  void OnEnable() override;

 private:
  bool Allows(char32_t character) const;
  std::string Filtered(std::string_view text) const;
};

}  // namespace qv
