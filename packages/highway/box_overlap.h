#pragma once

#include "engine/physics/collider.h"

namespace qv {

// Whether the point of `other` that is nearest to the origin of `box` lies within the bounds of `box`.
inline bool ReachesInto(const BoxCollider& other, const BoxCollider& box) {
  return box.WorldBounds().Contains(other.ClosestPoint(box.Owner().Position()));
}

}  // namespace qv
