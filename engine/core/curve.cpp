/*
 * Finds the two keys around x and blends between them, straight or with a cubic whose slope at
 * each key comes from SlopeAt.
 */
#include "engine/core/curve.h"

namespace qv {

float Curve::operator()(float x) const {
  if (keys.empty()) return 0;
  // Negated so that a NaN x also gives the first key's value.
  if (!(x > keys.front().x)) return keys.front().y;
  if (x >= keys.back().x) return keys.back().y;
  size_t next = 1;
  while (keys[next].x < x) ++next;
  const Vec2 a = keys[next - 1], b = keys[next];
  const float t = InverseLerp(a.x, b.x, x);
  if (shape == Shape::Linear) return Lerp(a.y, b.y, t);
  const float u = 1 - t;
  return Lerp(a.y, b.y, t * t * (3 - 2 * t)) + (b.x - a.x) * t * u * (u * SlopeAt(next - 1) - t * SlopeAt(next));
}

// The harmonic mean of the slopes on either side keeps the cubic between its keys.
float Curve::SlopeAt(size_t key) const {
  const auto slopeFrom = [&](size_t i) {
    const Vec2 run = keys[i + 1] - keys[i];
    return run.x > 0 ? run.y / run.x : 0;
  };
  if (key == 0) return slopeFrom(0);
  if (key + 1 == keys.size()) return slopeFrom(key - 1);
  const float before = slopeFrom(key - 1), after = slopeFrom(key);
  // Slopes of 1 and 3 give 1.5; a peak, a valley or a flat side gives 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace qv
