/*
 * Ties each collider's Shape to the simulation while it is enabled, and answers questions about
 * its extent in the world.
 */
#include "engine/physics/collider.h"

#include "engine/core/service.h"
#include "engine/physics/internal/simulation.h"

namespace qv {

Collider::Collider() : shape(std::make_unique<Shape>(*this)) {}

Collider::~Collider() = default;

void Collider::OnEnable() { Service<Simulation>().Add(*shape); }

void Collider::OnDisable() { Service<Simulation>().Remove(*shape); }

Bounds BoxCollider::WorldBounds() const { return Bounds::Around(centre, size).Transformed(Owner().WorldMatrix()); }

Vec3 BoxCollider::ClosestPoint(Vec3 worldPoint) const {
  // Measured in the object's own space, where the box is aligned with the axes, then taken back to
  // the world.
  return Owner().PointToWorld(Bounds::Around(centre, size).ClosestPoint(Owner().PointToLocal(worldPoint)));
}

Bounds MeshCollider::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds();
}

}  // namespace qv
