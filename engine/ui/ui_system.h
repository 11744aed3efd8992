#pragma once

#include <span>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace qv {

// Has the canvases on the screen touched and drawn at the right moments of a frame.
class UiSystem : public Trackable {
 public:
  UiSystem();

  // The outermost canvases on the screen, from the lowest up. The list holds until this is next called.
  std::span<UiRect* const> ScreenRoots();

 private:
  std::vector<UiRect*> roots;
  PointerRouter pointers;
};

}  // namespace qv
