#pragma once

#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <array>
#include <vector>

#include "engine/physics/internal/space.h"

namespace qv {

// Keeps bodies out of each other, and tells listeners what touched.
class Contacts {
 public:
  Contacts();

  // Once for each slice of a step.
  void Resolve(Space& space);

  // Once at the end of the step.
  void Report();

 private:
  using Key = std::pair<uint64_t, uint64_t>;

  struct Touching {
    Key key;
    Ref<Collider> a, b;
    bool isTrigger;
    bool lively;
    Vec3 relativeVelocity;                                 // b's less a's
    std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;  // with normals towards a
    size_t pointCount;
  };

  struct Pressed {
    Key key;
    btPersistentManifold* manifold;
    Shape *a, *b;
  };

  void Record(const Pressed& pair);
  void Solve(btDispatcher& dispatcher);
  btCollisionObject* SolverBody(Shape& shape);
  static void Announce(const Touching& touching, bool isNew);

  std::vector<Touching> now, before;
  std::vector<Pressed> pressed;
  std::vector<Motion*> lenders;
  std::vector<btCollisionObject*> bodies;
  std::vector<btPersistentManifold*> manifolds;
  btSequentialImpulseConstraintSolver solver;
  btContactSolverInfo settings;
};

}  // namespace qv
