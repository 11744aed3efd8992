#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace qv {

// Something drawn in its object's rectangle.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool raycastTarget = false;  // stops fingers, even when it is clear
};

}  // namespace qv
