/*
 * Derives the matrix and the clip planes of one look in the constructor, for MaySee to test boxes
 * against.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace qv {

View::View(const glm::dvec3& eye, Quat rotation, const Lens& lens, IVec2 size, LayerMask layers)
    : eye(eye), rotation(rotation), lens(lens), size(size), layers(layers) {
  Mat4 projection =
      glm::perspectiveLH_NO(Radians(lens.fieldOfView), float(size.x) / float(size.y), lens.nearClip, lens.farClip);
  if (lens.mirrored) projection[0][0] *= -1;
  // No translation is needed, as points arrive relative to the eye.
  viewProjection = projection * glm::mat4_cast(glm::conjugate(rotation));

  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w, so w + x and w - x must both be at least 0; likewise for y
    // and z.
    frustum[2 * axis] = rows[3] + rows[axis];
    frustum[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool View::MaySee(const Bounds& bounds) const {
  if (bounds.Empty()) return false;
  const Vec3 centre = bounds.Centre(), reach = bounds.Size() / 2.f;
  return std::ranges::all_of(frustum, [&](Vec4 plane) {
    // The second term is the box's reach along the normal, so its innermost corner is tested.
    return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
  });
}

}  // namespace qv
