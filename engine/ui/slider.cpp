#include "engine/ui/slider.h"

#include "engine/ui/scroll_view.h"

namespace qv {

float Slider::Value() const { return Allowed(current); }

void Slider::SetValue(float value, Announce announce) {
  const float before = Value();
  current = Allowed(value);
  Show();
  if (current != before && announce == Announce::Yes) onValueChanged.Raise(current);
}

// In a scroll view the finger may be about to scroll, so the value waits for a drag or a tap.
void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  if (!Owner().GetInParents<ScrollView>()) MoveTo(pointer);
}

bool Slider::WantsDrag(Vec2 direction) const { return IsUsable() && std::abs(direction.x) >= std::abs(direction.y); }

void Slider::OnDrag(const Pointer& pointer) { MoveTo(pointer); }

void Slider::OnEnable() { Show(); }

// The range may have been changed.
void Slider::OnLateUpdate() { Show(); }

void Slider::OnTap(const Pointer& pointer) { MoveTo(pointer); }

float Slider::Allowed(float wanted) const {
  return std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(wanted) : wanted));
}

void Slider::MoveTo(const Pointer& pointer) {
  if (!IsUsable()) return;
  const Ref track = (handle ? handle->Owner().Parent() : &Owner())->Get<UiRect>();
  const float width = track->Size().x;
  if (width > 0) SetValue(Lerp(minValue, maxValue, track->ScreenToLocal(pointer.position).x / width + track->pivot.x));
}

void Slider::Show() {
  const float share = InverseLerp(minValue, maxValue, Value());
  if (fill) fill->anchorMax.x = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace qv
