/*
 * Keeps the fingers that hold a control, tints its graphic from them, and passes clicks on to
 * OnTap while the control is usable.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace qv {

bool Control::IsUsable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // Starts at the control's own object, so a group beside it counts too. Disabled groups are
  // passed over.
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

bool Control::IsPressed() const { return !fingers.empty() && IsUsable(); }

void Control::OnPointerDown(const Pointer& pointer) {
  if (IsUsable()) fingers.push_back(pointer.finger);
  ShowPress();
}

void Control::OnPointerUp(const Pointer& pointer) {
  // Removed even when the control is no longer usable, or a finger lifted meanwhile would still
  // count as pressing once it is usable again.
  std::erase(fingers, pointer.finger);
  ShowPress();
}

void Control::OnPointerClick(const Pointer& pointer) {
  if (IsUsable()) OnTap(pointer);
}

void Control::ShowPress() {
  if (pressedGraphic) pressedGraphic->pressTint = IsPressed() ? pressedTint : kWhite;
}

}  // namespace qv
