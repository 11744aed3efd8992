#pragma once

#include "content/ui/screens.h"

namespace qv::Workshop {

// A row for a workshop's buttons, top right on a canvas of its own.
inline Widget Toolbar(Scene& scene) {
  return AddCanvas(scene.Add("Canvas"), Depth::Screens).Strip().At(Spot::TopRight);
}

}  // namespace qv::Workshop
