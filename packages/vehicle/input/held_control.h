#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace qv {

// An on-screen control that one finger takes hold of and moves. Points are measured from the middle of its rectangle,
// in half widths.
class HeldControl : public Component, public PointerListener, public DragListener {
 public:
  bool locked = false;  // it ignores fingers, as while it is being moved about the screen

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 protected:
  void OnDisable() override;

  bool IsHeld() const { return finger.has_value(); }

  // When it is first touched, both points are the same.
  virtual void OnMoved(Vec2 from, Vec2 to) = 0;

 private:
  Vec2 PointOf(const Pointer& pointer) const;

  std::optional<int> finger;
  Vec2 lastPoint{0};
};

}  // namespace qv
