#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace qv {

// One side of a line.
struct HalfPlane {
  Vec2 point;
  Vec2 inwards;

  float Depth(Vec2 place) const { return glm::dot(place - point, inwards); }
};

// A rectangle, and what is left of it after a few straight cuts.
class Polygon {
 public:
  static constexpr size_t kMostCorners = 10;

  explicit Polygon(const Rect& rect)
      : corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}} {}

  std::span<Vec2> Corners() { return {corners.data(), count}; }

  void Keep(const HalfPlane& side);
  void Keep(const Rect& rect);

 private:
  std::array<Vec2, kMostCorners> corners;
  size_t count = 4;
};

}  // namespace qv
