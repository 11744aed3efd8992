/*
 * Maps points between coordinate systems by two axis vectors and an origin, with the inverse and
 * the measurements that painting needs.
 */
#pragma once

#include "engine/core/math.h"

namespace qv {

// Moves, turns and scales the plane.
struct Affine {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin;

  static Affine Scaling(float scale, Vec2 origin = {}) { return {{scale, 0}, {0, scale}, origin}; }

  Vec2 Direction(Vec2 vector) const { return right * vector.x + up * vector.y; }

  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }

  // Applies `inner` first: Scaling(2, {10, 0}) * Scaling(3, {1, 0}) scales by 6 and has its origin
  // at (12, 0).
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.right), Direction(inner.up), (*this)(inner.origin)};
  }

  float Determinant() const { return right.x * up.y - right.y * up.x; }

  // The root of the change in area, so 2 across and 8 up give 4. Mirroring does not make it
  // negative.
  float Scale() const { return std::sqrt(std::abs(Determinant())); }

  bool IsUpright() const { return right.y == 0 && up.x == 0 && right.x > 0 && up.y > 0; }

  // The point that lands there; zero if the plane has been flattened.
  Vec2 Undo(Vec2 point) const {
    const float determinant = Determinant();
    const Vec2 away = point - origin;
    if (determinant == 0) return {};
    return Vec2(away.x * up.y - away.y * up.x, away.y * right.x - away.x * right.y) / determinant;
  }

  Rect Around(const Rect& rect) const {
    // The smallest upright rectangle around the mapped one. Absolute values let both axes add to
    // the reach: a unit square turned by 45 degrees reaches 0.707 each way.
    const Vec2 centre = (*this)(rect.Centre());
    const Vec2 reach = (glm::abs(right) * rect.Size().x + glm::abs(up) * rect.Size().y) / 2.f;
    return {centre - reach, centre + reach};
  }
};

}  // namespace qv
