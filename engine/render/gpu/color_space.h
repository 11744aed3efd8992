#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace qv {

inline Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

inline glm::u8vec4 ToBytes(Vec4 shares) { return glm::clamp(shares, 0.f, 1.f) * 255.f + 0.5f; }

// Light adds up in these units. Gamma is taken as 2, which the shaders undo with one square root; beyond white, a
// colour twice as bright is twice the light.
inline Vec3 Linear(Color color) {
  const Vec3 rgb = ToVector(color);
  return rgb * rgb / std::max({1.f, rgb.r, rgb.g, rgb.b});
}

}  // namespace qv
