/*
 * Shows a slider's value with two decimals, and filters an input field's text whenever it changes.
 * A missing label or field is looked up on the same object when enabled.
 */
#include "app/ui/widgets/input_aids.h"

#include "engine/core/strings.h"

namespace qv {

void SliderValueToText::OnEnable() {
  if (!thisText) thisText = Owner().Get<Label>();
  const auto show = [this](float value) { thisText->text = FormatFixed(value, 2); };
  // The event only reports changes, so the present value is shown once by hand.
  show(slider->Value());
  WhileEnabled(slider->onValueChanged, show);
}

void InputFieldFilter::OnEnable() {
  if (!inputField) inputField = Owner().Get<InputField>();
  // Announce::No keeps this SetText from raising the event it answers.
  WhileEnabled(inputField->onValueChanged,
               [this](const std::string& text) { inputField->SetText(Filtered(text), Announce::No); });
}

bool InputFieldFilter::Allows(char32_t character) const {
  if (rule.areNumbersAllowed && character >= '0' && character <= '9') return true;
  if (rule.areSpacesAllowed && character == ' ') return true;
  return std::ranges::any_of(rule.characters, [&](Character range) {
    return character >= range.firstCharacter && character <= range.lastCharacter;
  });
}

std::string InputFieldFilter::Filtered(std::string_view text) const {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [this](char32_t character) { return !Allows(character); });
  std::string kept = EncodeUtf8(characters);
  // The converted text is filtered again at the next change, so with UPPER the rule must allow
  // both 'a' and 'A'.
  if (rule.charactersCase == CharactersCase::DEFAULT) return kept;
  return rule.charactersCase == CharactersCase::UPPER ? ToUpper(kept) : ToLower(kept);
}

}  // namespace qv
