#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

// Layouts place and size their active children. A child asks for its sizeDelta; on an axis where that is 0 it asks for
// what its content needs: its label's text, or its own layout's children. Likewise, a layout or label that is pinned
// rather than laid out takes the size of its content on an axis where its sizeDelta is 0.
namespace qv {

enum class Axis { Horizontal, Vertical };

struct Padding {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Padding All(float inset) { return {inset, inset, inset, inset}; }

  Vec2 Total() const { return {left + right, bottom + top}; }

  static constexpr Padding Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

// A row from the left or a column from the top. When the children need more room than there is, those that are sized by
// their text give way, and their labels shrink or wrap.
class StackLayout : public Component {
 public:
  Axis axis = Axis::Vertical;
  float gap = 0;
  Padding padding;
  Align along = Align::Start;  // where the children gather when none grows
  Align across = Align::Centre;
  bool stretch = false;  // children without a size of their own across the axis fill it
};

// Equal cells, in rows from the top left.
class GridLayout : public Component {
 public:
  int columns = 1;
  Vec2 cellSize;  // 0 on an axis: the cells share the room there is
  Vec2 gap;
  Padding padding;
};

// A child's wishes beyond its size.
class LayoutItem : public Component {
 public:
  float grow = 0;  // its share of the stack's length, after those that do not grow have theirs
  Vec2 minSize;
  Vec2 maxSize{INFINITY};
  bool ignored = false;  // keeps to its anchors, as a badge or a backdrop does
};

}  // namespace qv
