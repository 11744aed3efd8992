#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace qv {

// Moves its content under a finger or the mouse wheel, with inertia and elastic ends, in real time.
class ScrollView : public Component, public DragListener {
 public:
  Ref<UiRect> viewport;  // usually carries a RectMask
  Ref<UiRect> content;   // the viewport's child, hung by its top left corner
  bool horizontal = false;
  bool vertical = true;
  Event<> onInteracted;    // the player began a drag, or turned the wheel
  Event<Vec2> onScrolled;  // with the normalized position

  // x: 0 at the left end, 1 at the right. y: 0 at the bottom, 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();

  // How far the content has moved from its start, and how far it can: in units, rightwards and downwards through it.
  Vec2 Offset() const;
  Vec2 Range() const;
  void SetOffset(Vec2 offset);

  bool IsDragged() const { return finger.has_value(); }

  void TurnWheel(float notches);

  void OnFingerLand(const Pointer&) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 protected:
  NEEDS_WIRING(viewport, content)
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  Vec2 FingerOffset(Vec2 screenPoint) const;
  void MoveContent(Vec2 offset);
  void Coast(float seconds);

  std::optional<int> finger;
  Vec2 grip;  // the offset, less the finger's, when the drag began
  Vec2 previousOffset;
  Vec2 velocity;
  Vec2 wheelTravel;  // still to go
};

}  // namespace qv
