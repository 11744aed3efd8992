#pragma once

#include "engine/ui/control.h"

namespace qv {

// Runs left to right along the parent of its handle.
class Slider : public Control, public DragListener {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<UiRect> fill;    // its right anchor follows the value
  Ref<UiRect> handle;  // and so do both of these
  Event<float> onValueChanged;

  float Value() const;
  void SetValue(float value, Announce announce = Announce::Yes);
};

}  // namespace qv
