#pragma once

#include "engine/scene/scene.h"

namespace qv {
class CarCamera;
}

namespace qv::Workshop {

// Level, solid ground under a day sky, paved in squares of ten metres.
void AddYard(Scene& scene);

// The selected car at the origin, facing +z, with the driving camera behind it. It follows the keys.
CarCamera& AddPlayer(Scene& scene);

}  // namespace qv::Workshop
