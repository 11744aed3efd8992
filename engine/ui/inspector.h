#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

// One thing the player can see or touch.
struct WidgetInfo {
  Object* object;
  std::string kind;  // "button", "toggle", "slider", "input", "dropdown", "scroll", "area" (any other listener), "text"
  std::string text;  // as shown, without tags; of a control, that of its labels
  Rect rect;         // window pixels from the bottom left, as far as masks let it show
  bool usable;       // a tap in the middle of `rect` would reach it
  bool clipped;      // its text does not fit
  bool lacksGlyphs;
  float textSize = INFINITY;  // the smallest em of its text as drawn, in canvas units
};

// The visible widgets on the screen, in drawing order.
std::vector<WidgetInfo> InspectWidgets();

// The raycast target that a finger there would meet.
Object* ObjectUnderFinger(Vec2 screenPoint);

}  // namespace qv
