#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene.h"

namespace qv {
class CarCamera;
}

namespace qv::Workshop {

// Level, solid ground under a day sky, paved in squares of ten metres.
void AddYard(Scene& scene);

// The selected car at the origin, facing +z, with the driving camera behind it. It follows the keys.
CarCamera& AddPlayer(Scene& scene);

// One of the catalogue's kinds, as part of the scene. Nobody drives it.
Object& AddParkedCar(Scene& scene, std::string name, const std::string& kind, Pose pose);

// Shows a plain box at that object, and returns the object.
Object& AddBlock(Object& object, Vec3 size, Color color);

}  // namespace qv::Workshop
