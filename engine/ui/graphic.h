#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace qv {

class Painter;

// Something drawn in its object's rectangle.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool raycastTarget = false;  // stops fingers, even when it is clear

  // `tint` applies to all its colours.
  virtual void Paint(Painter& painter, const Rect& rect, Color tint) const = 0;

  Color PressTint() const { return pressTint; }

 private:
  friend class Control;

  Color pressTint = kWhite;
};

}  // namespace qv
