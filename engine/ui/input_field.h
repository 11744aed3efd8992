#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace qv {

// One line of plain text. A tap gives it the keyboard; Return, Escape or a tap elsewhere takes it away.
class InputField : public Control {
 public:
  enum class Content { Any, Integer };

  Ref<Label> label;
  Ref<Graphic> placeholder;  // shown while it is empty
  Content content = Content::Any;
  int characterLimit = 0;  // 0: none
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;   // Return
  Event<const std::string&> onEndEdit;  // however it lost the keyboard

  const std::string& Text() const;
  void SetText(std::string text, Announce announce = Announce::Yes);

  void Focus();
  void Unfocus();
  bool IsFocused() const;
};

}  // namespace qv
