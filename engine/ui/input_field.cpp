/*
 * Edits one line of text from the frame's input events while the field has the focus, which at
 * most one field holds through the static `focused`. Typing, pasting and erasing build a new
 * string and pass it to Commit, which stores it, puts the caret in range, refreshes the label and
 * then tells listeners. The caret counts characters of the whole value, not bytes, while the label
 * may hold only a part that begins at firstShown. Each change of value or caret therefore has to
 * be followed by Show.
 */
#include "engine/ui/input_field.h"

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/ui/image.h"
#include "engine/ui/inspector.h"

namespace qv {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kCaretHeight = 1.1f;  // ems
constexpr float kBlinkPeriod = 1;     // seconds
constexpr size_t kLongestText = 1000;

bool IsControlKey(Key key) { return key == Key::LeftCtrl || key == Key::RightCtrl; }

// A character counts as printable if Printable gives it back unchanged.
bool IsPrintable(char32_t character) {
  const std::string alone = EncodeUtf8({&character, 1});
  return Printable(alone) == alone;
}

}  // namespace

const std::string& InputField::Text() const { return value; }

// Cuts the text to characterLimit but does not apply the rules of `content`, which hold for typed
// and pasted characters only. The caret jumps to the end only if the text differs.
void InputField::SetText(std::string text, Announce announce) {
  if (characterLimit > 0) text = FirstCharacters(text, characterLimit);
  if (text != value) caret = CharacterCount(text);
  Commit(text, announce);
}

bool InputField::IsFocused() const { return focused == this; }

void InputField::Focus() {
  if (IsFocused() || !IsUsable()) return;
  // The former field ends its edit, listeners included, before this one takes over.
  if (focused) focused->Unfocus();
  focused = this;
  focusedInFrame = Clock::FrameNumber();
  // Releases of the key go unseen while the field lacks the focus, so an old state can't be relied
  // on.
  controlHeld = false;
  Input::SetTextEntry(true);
  // Also redraws, and needs `focused` set by now for the caret to light up.
  MoveCaret(CharacterCount(value));
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  // Cleared before anything else, so that Show hides the caret and a listener calling Unfocus
  // again returns at once.
  focused = nullptr;
  Input::SetTextEntry(false);
  Show();
  // A copy, since a listener may set the text while it still reads its argument.
  onEndEdit.Raise(std::string(value));
}

void InputField::OnEnable() { Show(); }

void InputField::OnUpdate() {
  if (!IsFocused()) return;
  if (!IsUsable()) return Unfocus();
  for (const InputEvent& event : Input::Events()) {
    // Asked for each event, because an earlier one may have ended the edit; the rest of the
    // frame's input is then ignored.
    if (IsFocused()) Handle(event);
  }
  ShowCaret();
}

void InputField::OnDisable() { Unfocus(); }

void InputField::OnTap(const Pointer& pointer) {
  if (IsFocused()) {
    MoveCaret(CaretNearest(pointer.position));
  } else {
    Focus();
  }
}

void InputField::Handle(const InputEvent& event) {
  if (const auto* typed = std::get_if<TextEvent>(&event)) Insert(typed->text);
  // The key or tap that brought the focus here must not also take it away.
  if (Clock::FrameNumber() == focusedInFrame) return;
  if (const auto* key = std::get_if<KeyEvent>(&event)) HandleKey(*key);
  if (const auto* finger = std::get_if<FingerEvent>(&event); finger && finger->phase == FingerEvent::Phase::Down) {
    const Object* touched = ObjectUnderFinger(finger->position);
    if (!touched || !touched->IsWithin(Owner())) Unfocus();
  }
}

void InputField::HandleKey(const KeyEvent& event) {
  // Stands before the return below, since releases matter for this key.
  if (IsControlKey(event.key)) controlHeld = event.down;
  if (!event.down) return;
  switch (event.key) {
    case Key::Left: return MoveCaret(caret - 1);
    case Key::Right: return MoveCaret(caret + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(CharacterCount(value));
    // At the start of the text this asks for index -1, which Erase ignores.
    case Key::Backspace: return Erase(caret - 1);
    case Key::Delete: return Erase(caret);
    case Key::Escape: return Unfocus();
    case Key::V:
      if (controlHeld) Insert(Trimmed(App().readClipboard()));
      return;
    case Key::Return:
      if (event.repeat) return;
      // Listeners hear onEndEdit before onSubmit, and the latter gets whatever value the former
      // left.
      Unfocus();
      return onSubmit.Raise(std::string(value));
    default: return;
  }
}

// Takes the characters one at a time, dropping those not accepted and keeping the rest. Since
// `before` grows along the way, each is judged against those already let in: pasting 1-2 into an
// empty integer field gives 12.
void InputField::Insert(std::string_view typed) {
  const std::u32string all = DecodeUtf8(value);
  std::u32string before = all.substr(0, caret);
  const std::u32string after = all.substr(caret);
  for (char32_t character : DecodeUtf8(typed)) {
    if (Accepts(character, before, after)) before += character;
  }
  // Set before Commit, which clamps it to the length of the new value.
  caret = int(before.size());
  Commit(EncodeUtf8(before + after), Announce::Yes);
}

void InputField::Erase(int index) {
  std::u32string all = DecodeUtf8(value);
  if (index < 0 || index >= int(all.size())) return;
  caret = index;
  Commit(EncodeUtf8(all.erase(index, 1)), Announce::Yes);
}

bool InputField::Accepts(char32_t character, std::u32string_view before, std::u32string_view after) const {
  if (before.size() + after.size() >= (characterLimit > 0 ? size_t(characterLimit) : kLongestText)) return false;
  const bool digit = character >= '0' && character <= '9';
  switch (content) {
    case Content::Any: return IsPrintable(character);
    case Content::LettersAndDigits:
      return digit || character == ' ' || (character >= 'A' && character <= 'Z') ||
             (character >= 'a' && character <= 'z');
    // Nothing may stand before an existing minus sign, and a new one may only come first.
    case Content::Integer: return !after.starts_with('-') && (digit || (character == '-' && before.empty()));
  }
  return false;
}

// Listeners get `text` and not the field's own, since one of them may set that again.
void InputField::Commit(const std::string& text, Announce announce) {
  const bool changed = std::exchange(value, text) != text;
  // Runs even if the value is unchanged, as the caret may have moved.
  MoveCaret(caret);
  if (changed && announce == Announce::Yes) onValueChanged.Raise(text);
}

void InputField::MoveCaret(int index) {
  caret = std::clamp(index, 0, CharacterCount(value));
  caretMovedAt = Clock::RealNow();
  Show();
}

int InputField::CaretNearest(Vec2 screenPoint) const {
  const float x = label->Owner().Get<UiRect>()->ScreenToLocal(screenPoint).x;
  // CaretPosition counts within the label's text, which is just the visible part; firstShown is
  // added at the end. With firstShown at 4, the third gap gives a caret of 7.
  const auto distance = [&](int count) { return std::abs(label->CaretPosition(count) - x); };
  int nearest = 0;
  for (int count = CharacterCount(label->text); count > 0; --count) {
    if (distance(count) < distance(nearest)) nearest = count;
  }
  return firstShown + nearest;
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(value.empty());
  if (!label) return;
  label->richText = false;
  label->text = value;
  // A field not yet active skips the measuring, which OnEnable makes up for. Once there is a caret
  // bar it goes on regardless, so that the bar gets hidden.
  if (!IsActiveAndEnabled() && !caretBar) return;
  ShowWhatFits();
  ShowCaret();
}

// Finds the part to show by trying: each call of `show` writes a candidate into the label and says
// whether it fits. From the caret, or the start without focus, the part grows leftwards as far as
// possible and then rightwards. With room for four equally wide letters, ABCDEFGH and the caret at
// 6 show CDEF, and firstShown is 2.
void InputField::ShowWhatFits() {
  const std::u32string all = DecodeUtf8(value);
  const Vec2 room(label->Owner().Get<UiRect>()->Size().x, INFINITY);
  const auto show = [&](int begin, int end) {
    label->text = EncodeUtf8(std::u32string_view(all).substr(begin, end - begin));
    return !label->Overflows(room);
  };
  const int count = int(all.size());
  firstShown = 0;
  if (show(0, count)) return;

  int end = firstShown = IsFocused() ? caret : 0;
  while (firstShown > 0 && show(firstShown - 1, end)) --firstShown;
  while (end < count && show(firstShown, end + 1)) ++end;
  // The last candidate tried may have been one that was too long, so the final choice is written
  // again.
  show(firstShown, end);
}

void InputField::ShowCaret() {
  // Counted from the last move, so the caret stays lit while it is being moved, then is dark for
  // the last 0.4 of each period.
  const bool lit = IsFocused() && std::fmod(Clock::RealNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod * 0.6f;
  // The bar is made only when first needed, then switched on and off.
  if (lit && !caretBar) {
    Object& bar = label->Owner().AddChild("Caret");
    caretBar = bar.Add<UiRect>();
    bar.Add<Image>().color = label->color;
  }
  if (caretBar) caretBar->Owner().SetActive(lit);
  if (!lit) return;
  caretBar->anchorMin = caretBar->anchorMax = {label->Owner().Get<UiRect>()->pivot.x, 0.5f};
  // The label holds only the visible part, so the characters hidden before it are taken off.
  caretBar->anchoredPosition.x = label->CaretPosition(caret - firstShown);
  caretBar->sizeDelta = {kCaretWidth, label->size * kCaretHeight};
}

}  // namespace qv
