#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace qv {

class Body;
class Shape;

// A shape on its object's layer. It is part of the nearest body on or above its object; without one it stands still,
// though its object may be moved.
class Collider : public Component {
 public:
  bool isTrigger = false;  // notices the solid colliders of bodies that enter it, and stops nothing
  float friction = 0.6f;   // of two that touch, the lower counts
  float bounce = 0;        // and the higher of this

  Collider();
  ~Collider() override;

  virtual Bounds WorldBounds() const = 0;

 protected:
  // A box, or a mesh scaled by `size`.
  struct Form {
    Vec3 centre;
    Vec3 size;
    const Mesh* mesh = nullptr;

    bool operator==(const Form&) const = default;
  };

  virtual Form LocalForm() const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Shape;

  std::unique_ptr<Shape> shape;
};

class BoxCollider : public Collider {
 public:
  Vec3 centre;
  Vec3 size{1};

  BoxCollider() = default;

  BoxCollider(Vec3 centre, Vec3 size) : centre(centre), size(size) {}

  Bounds WorldBounds() const override;
  Vec3 ClosestPoint(Vec3 worldPoint) const;

 protected:
  Form LocalForm() const override { return {centre, size}; }
};

// The triangles themselves when it stands still; their convex hull on a body.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> mesh;

  explicit MeshCollider(std::shared_ptr<Mesh> mesh = {}) : mesh(std::move(mesh)) {}

  Bounds WorldBounds() const override;

 protected:
  Form LocalForm() const override { return {{}, Vec3(mesh ? 1 : 0), mesh.get()}; }
};

}  // namespace qv
