#pragma once

#include "engine/scene/scene.h"

namespace qv {

// Darkens the corners of the 3D picture, in this scene and all after it, while post-processing is switched on.
void AddVignette(Scene& scene);

}  // namespace qv
