#pragma once

#include <memory>

#include "content/scenery/scenery.h"
#include "engine/render/texture.h"

namespace qv::Kit {

enum class Facade { Windows, Ribbons, Glass, Shutters };

inline constexpr float kStorey = 3.4f;  // metres

// Every kind of facade side by side; the night's has some rooms lit.
std::shared_ptr<Texture> FacadeTexture(bool night);

// The four walls of a box that stands on `foot`. `pattern` chooses which rooms are lit.
void Walls(Scenery& scenery, Vec3 foot, Vec3 size, Facade facade, Color color, int pattern);

}  // namespace qv::Kit
