/*
 * Implements the vector, rotation and box maths that is too long for the header. The conversions
 * to int share TruncateToInt, which deals with NaN and range. Several rotation functions rely on
 * NormalizedOrZero, whose zero result marks a direction that cannot be used and sends them down a
 * separate path.
 */
#include "engine/core/math.h"

#include <limits>

namespace qv {
namespace {

constexpr float kNegligibleLength = 1e-5f;

// Expects a unit vector. One close to vertical is crossed with kRight, because its cross product
// with kUp would nearly vanish.
Vec3 AnyPerpendicular(Vec3 direction) {
  return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.99f ? kUp : kRight));
}

}  // namespace

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamped before the cast, which is undefined for a value that int cannot hold.
  return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::round(value)); }

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

Vec3 NormalizedOrZero(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kNegligibleLength ? vector / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The test for 0 matters when maxStep is negative, which moves away from `to` and would
  // otherwise divide by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Neither vector needs unit length, and atan2 stays precise near 0 and 180 degrees, where an arc
// cosine does not.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  if (fromLength < kNegligibleLength || toLength < kNegligibleLength) return Lerp(from, to, t);
  const Vec3 start = from / fromLength, end = to / toLength;
  Vec3 axis = NormalizedOrZero(glm::cross(start, end));
  // No axis means parallel directions. If they agree, only the length changes; if they are
  // opposite, any perpendicular axis would do, and this takes the one nearest to up.
  if (axis == Vec3()) {
    if (glm::dot(start, end) > 0) return Lerp(from, to, t);
    axis = std::abs(start.y) < 0.99f ? glm::cross(AnyPerpendicular(start), start) : kRight;
  }
  return AngleAxis(AngleBetween(start, end) * Clamp01(t), axis) * start * Lerp(fromLength, toLength, t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = NormalizedOrZero(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(float pitch, float yaw, float roll) {
  return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
         glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
  if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};  // yaw and roll are one turn here
  for (int i = 0; i < 3; ++i) {
    // A tiny negative angle such as -1e-6 rounds to exactly 360 when wrapped, and becomes 0 below.
    const float wrapped = Repeat(Degrees(angles[i]), 360);
    angles[i] = wrapped < 360 ? wrapped : 0;
  }
  return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 ahead = NormalizedOrZero(forward);
  if (ahead == Vec3()) return {};
  Vec3 right = NormalizedOrZero(glm::cross(up, ahead));
  // Here `up` is parallel to the view or zero, and leaves the roll open.
  if (right == Vec3()) right = AnyPerpendicular(ahead);
  return glm::normalize(glm::quat_cast(Mat3(right, glm::cross(ahead, right), ahead)));
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute w picks the turn of at most
  // 180 degrees.
  return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // Flips `to` when it lies on the far side, then restores the unit length that blending loses.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Otherwise an empty box would turn into a point at the matrix's translation.
  if (Empty()) return {};
  // Absolute axes keep extents from cancelling: a size of (2, 1, 4) turned 90 degrees about y
  // becomes (4, 1, 2).
  const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return Around(matrix * Vec4(Centre(), 1), reach * Size());
}

}  // namespace qv
