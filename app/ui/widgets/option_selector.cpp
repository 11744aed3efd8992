/*
 * Both arrows ask SelectOption for a neighbouring index, which it wraps or refuses before it
 * changes the title, the stored index and the arrows.
 */
#include "app/ui/widgets/option_selector.h"

#include "packages/localization/localization.h"

namespace qv {
namespace {

void SetArrow(Button& button, Image& image, bool usable) {
  button.interactable = usable;
  image.color.a = usable ? 1 : 0.3f;
}

}  // namespace

void OptionSelector::SelectOption(int index, bool notify) {
  const int last = int(options.size()) - 1;
  // With four options, -1 becomes 3 and 4 becomes 0. An empty list has last = -1, so the next line
  // refuses every index.
  if (loopOptions) index = index < 0 ? last : index > last ? 0 : index;
  if (index < 0 || index > last) return;

  if (auto* localized = title->Owner().Get<LocalizedText>()) {
    localized->SetTerm(options[index]);
  } else {
    title->text = options[index];
  }
  // Runs before the index is stored, so a listener still reads the previous selection there.
  if (notify && onOptionSelected && selectedOptionIndex != -1) onOptionSelected(index);
  selectedOptionIndex = index;
  if (loopOptions) return;
  SetArrow(*leftButton, *leftButtonImage, index > 0);
  SetArrow(*rightButton, *rightButtonImage, index < last);
}

void OptionSelector::OnCreate() {
  leftButton->onClick.Subscribe(*this, [this] { SelectOption(selectedOptionIndex - 1, true); });
  rightButton->onClick.Subscribe(*this, [this] { SelectOption(selectedOptionIndex + 1, true); });
}

}  // namespace qv
