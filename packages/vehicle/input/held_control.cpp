/*
 * Lets the first finger that lands own the control until it lifts, its drag ends or the control is
 * disabled; other fingers are ignored meanwhile.
 */
#include "packages/vehicle/input/held_control.h"

namespace qv {

void HeldControl::OnPointerDown(const Pointer& pointer) {
  if (locked || finger) return;
  finger = pointer.finger;
  lastPoint = PointOf(pointer);
  OnMoved(lastPoint, lastPoint);
}

void HeldControl::OnPointerUp(const Pointer& pointer) {
  if (finger == pointer.finger) finger.reset();
}

void HeldControl::OnDrag(const Pointer& pointer) {
  if (finger != pointer.finger) return;
  const Vec2 point = PointOf(pointer);
  OnMoved(std::exchange(lastPoint, point), point);
}

void HeldControl::OnDragEnd(const Pointer& pointer) { OnPointerUp(pointer); }

void HeldControl::OnDisable() { finger.reset(); }

Vec2 HeldControl::PointOf(const Pointer& pointer) const {
  const Rect rect = Owner().Get<UiRect>()->ScreenRect();
  // Both axes are divided by half the width, so distances keep their proportions on a control that
  // is not square.
  return (pointer.position - rect.Centre()) / (rect.Size().x / 2);
}

}  // namespace qv
