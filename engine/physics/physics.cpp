/*
 * Passes ray queries and layer rules on to the one Simulation service; a ray runs in that
 * service's current space, with the trigger choice reduced to a flag.
 */
#include "engine/physics/physics.h"

#include "engine/core/service.h"
#include "engine/physics/internal/simulation.h"

namespace qv::Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
  return Service<Simulation>().CurrentSpace().Raycast(origin, direction, length, {layers, triggers == Triggers::Hit});
}

void SetLayersCollide(int a, int b, bool collide) { Service<Simulation>().SetLayersCollide(a, b, collide); }

}  // namespace qv::Physics
