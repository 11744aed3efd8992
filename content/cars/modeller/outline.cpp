/*
 * Builds closed figures as lists of points, and tells how far a set of points extends and whether
 * a figure holds a given one. The last point joins the first without being repeated, so walks
 * along the edges wrap round. Nothing here keeps any state.
 */
#include "content/cars/modeller/outline.h"

namespace qv {

Outline RectangleOutline(Vec2 corner, Vec2 opposite) {
  return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

Outline DiscOutline(Vec2 centre, float radius, int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    // The half step lays flat sides across the axes when `sides` is a multiple of four: four sides
    // put corners at 45, 135, 225 and 315 degrees, an upright square.
    const float angle = 2 * kPi * (float(i) + 0.5f) / float(sides);
    outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

// Needs at least two points, and neighbours that differ, since each piece is normalized. The left
// side runs forwards and the right side back: three points fill places 0, 1, 2 and 5, 4, 3.
Outline StrokeOutline(std::span<const Vec2> path, float width) {
  const size_t count = path.size();
  Outline outline(2 * count);
  for (size_t i = 0; i < count; ++i) {
    const size_t before = std::max<size_t>(i, 1), after = std::min(i + 1, count - 1);
    const Vec2 in = glm::normalize(path[before] - path[before - 1]);
    const Vec2 along = glm::normalize(in + glm::normalize(path[after] - path[after - 1]));
    // Dividing by the cosine of half the turn keeps the width through a bend: a right angle
    // reaches 0.71 widths to either side. The floor of 0.4 ends sharp points at 1.25 widths.
    const Vec2 mitre = Vec2(-along.y, along.x) * (width / 2 / std::max(glm::dot(along, in), 0.4f));
    outline[i] = path[i] + mitre;
    outline[2 * count - 1 - i] = path[i] - mitre;
  }
  return outline;
}

Outline Rounded(const Outline& outline, Vec2 reach, int steps) {
  if (steps == 0 || reach.x <= 0) return outline;
  Outline rounded;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    // Where a figure meets its mirror image it has no corner.
    if (corner.x == 0) {
      rounded.push_back(corner);
      continue;
    }
    const auto towards = [&](size_t neighbour) {
      const Vec2 edge = outline[neighbour % outline.size()] - corner;
      // Measured in reaches, so the curve may begin at different distances along x and y. The cap
      // of 0.45 keeps the curves at both ends of a short edge from meeting.
      return corner + edge * std::min(1 / glm::length(edge / reach), 0.45f);
    };
    const Vec2 from = towards(i + outline.size() - 1), to = towards(i + 1);
    for (int step = 0; step <= steps; ++step) rounded.push_back(Bend(from, corner, to, float(step) / float(steps)));
  }
  return rounded;
}

Rect RectAround(std::span<const Vec2> points) {
  Rect rect{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& point : points) rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
  return rect;
}

bool Encloses(std::span<const Vec2> outline, Vec2 point) {
  bool inside = false;
  Vec2 from = outline.back();
  for (const Vec2& to : outline) {
    // Counts the edges that cross a ray from the point towards +x; an odd count is inside.
    // Treating only one end's height as inclusive counts a corner shared by two edges once.
    if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

}  // namespace qv
