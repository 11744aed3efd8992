/*
 * Cuts a convex polygon down to what lies on one side of a line, or within a rectangle by four
 * such cuts.
 */
#include "engine/ui/drawing/polygon.h"

namespace qv {

void Polygon::Keep(const HalfPlane& side) {
  // The corners are rewritten in place, so they are read from a copy.
  const Polygon whole = *this;
  const auto add = [this](Vec2 corner) {
    if (count < corners.size()) corners[count++] = corner;
  };
  count = 0;
  for (size_t i = 0; i < whole.count; ++i) {
    const Vec2 from = whole.corners[i], to = whole.corners[(i + 1) % whole.count];
    const float fromDepth = side.Depth(from), toDepth = side.Depth(to);
    if (fromDepth >= 0) add(from);
    // Depths of 3 and -1 cut the side at 3 / 4 of its length. A corner exactly on the line has a
    // product of zero and is not added twice.
    if (fromDepth * toDepth < 0) add(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

void Polygon::Keep(const Rect& rect) {
  if (std::ranges::all_of(Corners(), [&](Vec2 corner) { return rect.Contains(corner); })) return;
  Keep(HalfPlane{rect.min, {1, 0}});
  Keep(HalfPlane{rect.min, {0, 1}});
  Keep(HalfPlane{rect.max, {-1, 0}});
  Keep(HalfPlane{rect.max, {0, -1}});
}

}  // namespace qv
