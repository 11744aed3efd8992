#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace qv {

// One line of plain text. A tap gives it the keyboard; Return, Escape or a tap elsewhere takes it away.
class InputField : public Control {
 public:
  // Any printable text; a whole number; or the letters A to Z, in either case, digits and spaces.
  enum class Content { Any, Integer, LettersAndDigits };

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

 protected:
  NEEDS_WIRING(label)
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnTap(const Pointer& pointer) override;

 private:
  void Handle(const InputEvent& event);
  void HandleKey(const KeyEvent& event);
  void Insert(std::string_view typed);
  void Erase(int index);
  bool Accepts(char32_t character, std::u32string_view before, std::u32string_view after) const;
  void Commit(const std::string& text, Announce announce);
  void MoveCaret(int index);
  int CaretNearest(Vec2 screenPoint) const;
  void Show();
  void ShowWhatFits();
  void ShowCaret();

  std::string value;
  int caret = 0;       // characters before it
  int firstShown = 0;  // a text too long for its label shows the part around the caret
  double caretMovedAt = 0;
  long focusedInFrame = 0;
  bool controlHeld = false;
  Ref<UiRect> caretBar;

  static inline Ref<InputField> focused;
};

}  // namespace qv
