#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"

namespace qv::Kit {

// Where shadows may fall.
struct ShadedGround {
  Rect area{Vec2(-INFINITY), Vec2(INFINITY)};  // in x and z
  std::function<float(Vec2)> heightAt = [](Vec2) { return 0.f; };
};

// What convex things leave in the sun's shade, as a mesh to be blended over the ground.
MeshBuilder Shadows(std::span<const std::vector<Vec3>> casters, const Atmosphere& air, const ShadedGround& ground);

}  // namespace qv::Kit
