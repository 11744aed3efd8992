#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

// Steps through a list of texts with two arrows. If the title has a LocalizedText, the options are its terms.
class OptionSelector : public Component {
 public:
  bool loopOptions = false;
  std::vector<std::string> options;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Image> leftButtonImage;
  Ref<Image> rightButtonImage;
  Ref<Label> title;
  std::function<void(int)> onOptionSelected;
  int selectedOptionIndex = -1;

  // The very first selection never notifies.
  void SelectOption(int index, bool notify);

 protected:
  NEEDS_WIRING(leftButton, rightButton, leftButtonImage, rightButtonImage, title)
  void OnCreate() override;
};

}  // namespace qv
