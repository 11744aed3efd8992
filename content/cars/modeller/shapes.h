#pragma once

#include <functional>

#include "engine/render/mesh_builder.h"

namespace qv {

// A box about the origin with its edges cut back by `bevel`, shaded as if they were round.
MeshBuilder BevelledBox(Vec3 size, float bevel, const Surface& surface);

// Faces -z. It is flat but shaded as if convex, so that it shows the sky over the ground; `lift` tips that view up.
MeshBuilder MirrorGlass(Vec2 size, float lift);

// A box pressed most of the way to an ellipsoid: a cushion, a mirror's shell.
MeshBuilder Pebble(Vec3 size, const Surface& surface, int sides = 8);

// Turns a profile of (radius, height) about an axis. A profile that climbs faces outwards.
MeshBuilder Turned(const std::vector<Vec2>& profile, Vec3 axis, int sides, const Surface& surface);

// The triangles whose surface passes a test.
MeshBuilder Select(const MeshBuilder& mesh, const std::function<bool(const Surface&)>& wanted);

Bounds BoundsOf(const MeshBuilder& mesh);

}  // namespace qv
