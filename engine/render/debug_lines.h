#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

// The makers' aids in the world. Each shows for the frame it was asked in, and only when App().development is on.
namespace qv::DebugLines {

void Line(Vec3 from, Vec3 to, Color color);
void Sphere(Vec3 centre, float radius, Color color);
void Box(Vec3 centre, Vec3 size, Color color);

}  // namespace qv::DebugLines
