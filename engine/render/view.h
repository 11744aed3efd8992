#pragma once

#include <array>

#include "engine/scene/object.h"

namespace qv {

struct Lens {
  float fieldOfView = 60;  // degrees, top to bottom
  float nearClip = 0.3f;
  float farClip = 1000;
  bool mirrored = false;
};

// One look at the world. All is drawn in the eye's space, which has the world's axes and the eye at its origin, so that
// nothing trembles however far the eye has travelled.
class View {
 public:
  glm::dvec3 eye;
  Quat rotation;
  Lens lens;
  IVec2 size;  // pixels
  LayerMask layers;
  Mat4 viewProjection;  // from the eye's space

  View(const glm::dvec3& eye, Quat rotation, const Lens& lens, IVec2 size, LayerMask layers = kAllLayers);

  // To the eye's space.
  Vec3 Relative(const glm::dvec3& worldPoint) const { return worldPoint - eye; }

  // What takes the object's own points to clip space.
  Mat4 ClipMatrix(const Object& object) const { return viewProjection * object.WorldMatrix(eye); }

  bool Shows(const Object& object) const { return layers & MaskOf(object.Layer()); }

  // A box around all that it can see, in the eye's space.
  Bounds Reach() const { return Bounds::Around({}, Vec3(2 * lens.farClip)); }

  // False only if nothing of this box, in the eye's space, can be in the picture.
  bool MaySee(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> frustum;  // planes that face inwards
};

}  // namespace qv
