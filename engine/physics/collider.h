#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace qv {

class Body;

// A shape on its object's layer. It is part of the nearest body on or above its object; without one it stands still,
// though its object may be moved.
class Collider : public Component {
 public:
  bool isTrigger = false;  // notices what enters it, and stops nothing
  float friction = 0.6f;
  float bounce = 0;

  Body* AttachedBody() const;
  virtual Bounds WorldBounds() const = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 centre;
  Vec3 size{1};

  BoxCollider() = default;

  BoxCollider(Vec3 centre, Vec3 size) : centre(centre), size(size) {}

  Bounds WorldBounds() const override;
  Vec3 ClosestPoint(Vec3 worldPoint) const;
};

// The triangles themselves when it stands still; their convex hull on a body.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> mesh;

  explicit MeshCollider(std::shared_ptr<Mesh> mesh = {}) : mesh(std::move(mesh)) {}

  Bounds WorldBounds() const override;
};

}  // namespace qv
