#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed and in metres: x right, y up, z forward. Angles are in degrees.
namespace qv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kKmhPerMetreSecond = 3.6f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }

constexpr float Degrees(float radians) { return radians * (180 / kPi); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Never passes either end.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two ends, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
  return from + std::clamp(to - from, -maxStep, maxStep);
}

// The share of a gap that closes in `seconds` at `rate` per second, whatever the frame rate.
inline float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// `value` wrapped into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

// The shortest turn from one angle to another, -180 to 180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

// Conversions that saturate, and give 0 for a value that is no number. Halves round away from zero.
int RoundToInt(double value);
int FloorToInt(double value);
int TruncateToInt(double value);

bool IsFinite(Vec3 vector);
Vec3 NormalizedOrZero(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float AngleBetween(Vec3 a, Vec3 b);

// Turns the direction and lerps the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

// Applied roll (z), then pitch (x), then yaw (y). Positive yaw turns right; positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);

inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }

// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);

// The short way round.
Quat Lerp(Quat from, Quat to, float t);

struct Pose {
  Vec3 position;
  Quat rotation;
};

// On screen and in the interface y runs up, so `min` is the bottom left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }

  Vec2 Centre() const { return (min + max) / 2.f; }

  bool Empty() const { return max.x <= min.x || max.y <= min.y; }

  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }

  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
};

// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
  Vec3 min{INFINITY};
  Vec3 max{-INFINITY};

  static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  bool Empty() const { return max.x < min.x; }

  Vec3 Size() const { return Empty() ? Vec3() : max - min; }

  Vec3 Centre() const { return Empty() ? Vec3() : (min + max) / 2.f; }

  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

  bool Contains(Vec3 point) const { return !Empty() && ClosestPoint(point) == point; }

  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }

  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace qv
