#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// A function through keys (x, y) in rising x, level beyond its ends. Without keys it is 0.
class Curve {
 public:
  enum class Shape {
    Linear,
    Smooth,  // cubic, and never beyond the two keys it runs between
  };

  Curve() = default;

  Curve(std::initializer_list<Vec2> keys) : keys(keys) {}

  Curve(std::vector<Vec2> keys, Shape shape) : keys(std::move(keys)), shape(shape) {}

  static Curve Smooth(std::vector<Vec2> keys) { return {std::move(keys), Shape::Smooth}; }

  float operator()(float x) const;

  std::span<const Vec2> Keys() const { return keys; }

 private:
  float SlopeAt(size_t key) const;

  std::vector<Vec2> keys;
  Shape shape = Shape::Linear;
};

}  // namespace qv
