#pragma once

#include <memory>
#include <optional>

#include "engine/physics/internal/bullet.h"
#include "engine/physics/physics.h"

namespace qv {

class Motion;

// A Collider as Bullet sees it: a collision object of its own, even on a body, so that each keeps its layer and may
// come and go alone.
class Shape {
 public:
  Collider& collider;
  btCollisionObject object;
  Motion* motion = nullptr;  // none while it stands still
  uint64_t serial = 0;       // orders contacts, so that a run repeats
  int layer = 0;
  bool isTrigger = false;

  explicit Shape(Collider& collider);
  ~Shape();

  static Shape& Of(const Collider& collider) { return *collider.shape; }

  static Shape& Of(const btCollisionObject* object) { return *static_cast<Shape*>(object->getUserPointer()); }

  static Shape& Of(const btBroadphaseProxy* proxy) {
    return Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }

  // Catches up with the collider's fields and its object. True if it stands still and has changed.
  bool Sync(btCollisionWorld& world);
  void FollowBody(btCollisionWorld& world);

  // Leaves the world and its body until the next Sync.
  void Withdraw(btCollisionWorld& world);

  bool InWorld() const { return object.getBroadphaseHandle(); }

  bool IsBox() const { return !form.mesh; }

  Bounds BoundsOnBody() const;
  bool BoxContains(Vec3 point, float tolerance) const;
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length);

 private:
  struct Triangles;

  // Of the collider's object, from its body's origin or else from the world's.
  struct Placement {
    Pose pose;
    Vec3 scale{1};
  };

  Placement Locate() const;
  void Attach();
  void Build();
  void Place(btCollisionWorld& world, const Pose& pose);
  std::optional<RayHit> RaycastBox(Vec3 origin, Vec3 direction, float length) const;

  Collider::Form form;  // scaled
  Pose local;
  Collider::Form seenForm;
  uint32_t seenRevision = 0;
  bool attached = false;
  bool convex = false;
  std::unique_ptr<Triangles> triangles;
  std::unique_ptr<btCollisionShape> geometry;
};

}  // namespace qv
