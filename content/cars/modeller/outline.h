#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// A closed figure in a plane, convex or not.
using Outline = std::vector<Vec2>;

Outline RectangleOutline(Vec2 corner, Vec2 opposite);
Outline DiscOutline(Vec2 centre, float radius, int sides);

// The figure that a pen of this width draws along a path.
Outline StrokeOutline(std::span<const Vec2> path, float width);

// Each corner becomes a curve of `steps` pieces, which begins `reach` before it along either axis.
Outline Rounded(const Outline& outline, Vec2 reach, int steps);

Rect RectAround(std::span<const Vec2> points);
bool Encloses(std::span<const Vec2> outline, Vec2 point);

// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A point of the curve that leaves `from` towards `corner` and arrives at `to` from there.
inline Vec2 Bend(Vec2 from, Vec2 corner, Vec2 to, float t) {
  return Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t);
}

}  // namespace qv
