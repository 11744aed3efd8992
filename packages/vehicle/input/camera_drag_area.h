#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace qv {

// A part of the screen on which a drag swings the player's camera.
class CameraDragArea : public Component, public DragListener {
 public:
  void OnDrag(const Pointer& pointer) override;
};

}  // namespace qv
