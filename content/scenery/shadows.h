#pragma once

#include <span>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"

namespace qv::Kit {

// What convex things leave in the sun's shade on a level piece of ground, as a mesh to be blended over it.
MeshBuilder Shadows(std::span<const std::vector<Vec3>> casters, const Atmosphere& air, const Rect& ground,
                    float height);

}  // namespace qv::Kit
