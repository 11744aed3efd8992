#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace qv {

class UiNode;

// An object's rectangle within its parent's, in canvas units with y up. Every object of the interface has one. The
// object's local scale and its turn about z apply around the pivot; its local position is not used.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f};  // shares of the parent's rectangle
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition;  // of the pivot, from its place between the anchors; in a layout, from the place it is given
  Vec2 sizeDelta;         // how much larger than the span of the anchors

  UiRect();
  ~UiRect() override;

  // Hangs it by one of its points on the same point of its parent: (1, 1) is the top right.
  UiRect& Pin(Vec2 point, Vec2 offset, Vec2 size);

  // Makes it fill its parent but for these insets.
  UiRect& Fill(float left, float bottom, float right, float top);

  UiRect& Fill(float inset = 0) { return Fill(inset, inset, inset, inset); }

  // These are true whenever they are asked, drawn or not.
  Vec2 Size() const;
  Rect ScreenRect() const;                     // window pixels, around it if it is turned
  Vec2 ScreenToLocal(Vec2 screenPoint) const;  // from its pivot, in its own units

  void RebuildLayout();

 private:
  friend class UiNode;

  std::unique_ptr<UiNode> node;
};

}  // namespace qv
