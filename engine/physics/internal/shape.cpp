/*
 * Keeps one Bullet collision object in step with one collider. Sync compares the collider's fields
 * and its object with what it saw last, joins another body if need be, rebuilds the geometry if
 * the scaled form differs, and stores the pose in `local`. A shape that stands still is placed in
 * the world at once, while one on a body waits for FollowBody to add the body's pose. The ray and
 * containment queries read the transform that was placed last, so they rely on those calls having
 * been made.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/internal/motion.h"

namespace qv {
namespace {

constexpr float kMargin = 0.01f;

// If the body found here is disabled the answer is none and the shape stands still; the search
// does not go on to bodies further up.
Motion* NearestMotion(const Object& object) {
  const Body* body = object.GetInParents<Body>();
  return body && body->IsActiveAndEnabled() ? &Motion::Of(*body) : nullptr;
}

std::unique_ptr<btCollisionShape> Hull(const Mesh& mesh, Vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  // `false` puts off the bounds, which are worked out once at the end, from the points that are
  // left and the margin.
  for (const Vertex& vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex.position * scale), false);
  hull->optimizeConvexHull();
  hull->setMargin(kMargin);
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

// Bullet's mesh shape points to both members without owning them, so this has to outlive the
// geometry built from it.
struct Shape::Triangles {
  btTriangleMesh mesh;
  btTriangleInfoMap edges;

  std::unique_ptr<btCollisionShape> Build(const Mesh& source, Vec3 scale) {
    // Vertices are not merged, so that each keeps its number and the source's indices still fit.
    for (const Vertex& vertex : source.Vertices()) mesh.findOrAddVertex(ToBullet(vertex.position * scale), false);
    const auto indices = source.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
      mesh.addTriangleIndices(indices[i], indices[i + 1], indices[i + 2]);
    auto shape = std::make_unique<btBvhTriangleMeshShape>(&mesh, true);
    btGenerateInternalEdgeInfo(shape.get(), &edges);
    return shape;
  }
};

Shape::Shape(Collider& collider) : collider(collider) { object.setUserPointer(this); }

// Defined here because unique_ptr needs the whole of Triangles to delete it.
Shape::~Shape() = default;

bool Shape::Sync(btCollisionWorld& world) {
  const Object& owner = collider.Owner();
  const Collider::Form localForm = collider.LocalForm();
  const bool reformed = localForm != seenForm || layer != owner.Layer() || isTrigger != collider.isTrigger;
  // Only a shape that stands still can leave here. One on a body goes on to Locate each time, but
  // keeps its geometry unless the form differs.
  if (attached && !motion && !reformed && seenRevision == owner.PoseRevision()) return false;

  // One that stood still may have been put under a body, and one on a body may have been taken off it.
  if (!attached || reformed || (motion ? !owner.IsWithin(motion->body.Owner()) : NearestMotion(owner) != nullptr)) {
    Withdraw(world);
    Attach();
  }
  const Placement placement = Locate();
  seenForm = localForm;
  if (!motion) seenRevision = owner.PoseRevision();

  const Vec3 scale = placement.scale;
  const Collider::Form scaled{localForm.centre * scale, localForm.size * scale, localForm.mesh};
  // A mesh is a hull on a body and plain triangles elsewhere, so a move from one to the other
  // calls for a rebuild even at the same size.
  if (!geometry || scaled != form || (form.mesh && convex != bool(motion))) {
    if (InWorld()) world.removeCollisionObject(&object);
    form = scaled;
    Build();
  }
  local = {placement.pose.position + placement.pose.rotation * form.centre, placement.pose.rotation};
  if (!motion) Place(world, local);
  return !motion;
}

Shape::Placement Shape::Locate() const {
  const Object* top = motion ? &motion->body.Owner() : nullptr;
  Placement placement;
  // Climbs to just below `top`, or through the root if there is none. The owner must lie within
  // the body's object, which Sync has seen to, or the climb would miss `top`.
  for (const Object* at = &collider.Owner(); at != top; at = at->Parent()) {
    placement.pose = {at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * placement.pose.position),
                      at->LocalRotation() * placement.pose.rotation};
    placement.scale *= at->LocalScale();
  }
  // The body's pose carries no scale, so the scales from its object upwards go in here. A child at
  // x = 1 under a body scaled by 2, whose parent is scaled by 3, ends at x = 6.
  for (; top; top = top->Parent()) {
    placement.pose.position *= top->LocalScale();
    placement.scale *= top->LocalScale();
  }
  return placement;
}

void Shape::Attach() {
  attached = true;
  layer = collider.Owner().Layer();
  isTrigger = collider.isTrigger;
  motion = NearestMotion(collider.Owner());
  if (!motion) return;
  motion->shapes.push_back(this);
  motion->ShapesChanged();
}

void Shape::Withdraw(btCollisionWorld& world) {
  if (InWorld()) world.removeCollisionObject(&object);
  // Makes the next Sync attach again, even if nothing else has changed.
  attached = false;
  if (!motion) return;
  std::erase(motion->shapes, this);
  std::exchange(motion, nullptr)->ShapesChanged();
}

void Shape::Build() {
  convex = motion;
  // The geometry goes first, as it may point into the triangles.
  geometry.reset();
  triangles.reset();
  if (!form.mesh || form.mesh->TriangleCount() == 0) {
    geometry = std::make_unique<btBoxShape>(ToBullet(form.mesh ? Vec3() : glm::abs(form.size) / 2.f));
  } else if (convex) {
    geometry = Hull(*form.mesh, form.size);
  } else {
    triangles = std::make_unique<Triangles>();
    geometry = triangles->Build(*form.mesh, form.size);
  }
  object.setCollisionShape(geometry.get());
  // Bullet calls the contact callback only where an object has this flag; Space uses it to smooth
  // the edges between triangles.
  object.setCollisionFlags(triangles ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0);
  if (motion) motion->ShapesChanged();
}

void Shape::FollowBody(btCollisionWorld& world) {
  if (!motion->body.detectsCollisions) {
    if (InWorld()) world.removeCollisionObject(&object);
    return;
  }
  const Pose& body = motion->pose;
  Place(world, {body.position + body.rotation * local.position, body.rotation * local.rotation});
}

void Shape::Place(btCollisionWorld& world, const Pose& pose) {
  const btTransform transform = ToBullet(pose);
  // A rebuild has taken the object out of the world by now, so an unchanged transform here also
  // means unchanged bounds.
  if (InWorld() && transform == object.getWorldTransform()) return;
  object.setWorldTransform(transform);
  if (InWorld()) {
    world.updateSingleAabb(&object);
  } else {
    world.addCollisionObject(&object);
  }
}

Bounds Shape::BoundsOnBody() const {
  btVector3 min, max;
  geometry->getAabb(ToBullet(local), min, max);
  return {FromBullet(min), FromBullet(max)};
}

bool Shape::BoxContains(Vec3 point, float tolerance) const {
  const Vec3 inside = FromBullet(object.getWorldTransform().invXform(ToBullet(point)));
  return glm::all(glm::lessThanEqual(glm::abs(inside), glm::abs(form.size) / 2.f + tolerance));
}

std::optional<RayHit> Shape::Raycast(Vec3 origin, Vec3 direction, float length) {
  if (IsBox()) return RaycastBox(origin, direction, length);
  const btTransform from = ToBullet(Pose{origin}), to = ToBullet(Pose{origin + direction * length});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, geometry.get(), object.getWorldTransform(), result);
  if (!result.hasHit()) return std::nullopt;
  const float distance = result.m_closestHitFraction * length;
  return RayHit{&collider, origin + direction * distance, FromBullet(result.m_hitNormalWorld.normalized()), distance};
}

// Bullet finds this by iteration, which on a box the size of a road is rough enough to shake a car.
std::optional<RayHit> Shape::RaycastBox(Vec3 origin, Vec3 direction, float length) const {
  constexpr float kSeam = 0.001f;  // so that a ray cannot slip between two boxes that meet
  const btTransform& transform = object.getWorldTransform();
  const Vec3 from = FromBullet(transform.invXform(ToBullet(origin)));
  const Vec3 along = FromBullet(ToBullet(direction) * transform.getBasis());
  const Vec3 half = glm::abs(form.size) / 2.f;

  // Each axis gives the stretch of the ray that lies between two opposite faces, and the box is
  // hit where all three overlap. From 3 above the middle of a box of half height 1, straight down,
  // `middle` is 3 and `reach` 1, so the ray enters at 2.
  float enter = 0, leave = length;
  int face = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < 1e-6f) {
      if (std::abs(from[axis]) > half[axis] + kSeam) return std::nullopt;
      continue;
    }
    const float middle = -from[axis] / along[axis], reach = half[axis] / std::abs(along[axis]);
    if (middle - reach >= enter) {
      enter = middle - reach;
      face = axis;
    }
    leave = std::min(leave, middle + reach + kSeam / std::abs(along[axis]));
  }
  // `face` stays -1 if no face was crossed at or after the start, so a ray that begins inside the
  // box does not hit it.
  if (face < 0 || enter > leave) return std::nullopt;
  const Vec3 normal = FromBullet(transform.getBasis().getColumn(face)) * (along[face] > 0 ? -1.f : 1.f);
  return RayHit{&collider, origin + direction * enter, normal, enter};
}

}  // namespace qv
