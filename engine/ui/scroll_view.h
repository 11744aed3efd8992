#pragma once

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
  Event<Vec2> onScrolled;  // with the normalized position

  // x: 0 at the left end, 1 at the right. y: 0 at the bottom, 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();
};

}  // namespace qv
