/*
 * Turns Bullet's contact manifolds into changed velocities and calls to listeners. For each slice
 * of a step, Resolve has the space find contacts, removes points that must not push, records the
 * touching pairs in `now`, and solves the solid, lively ones. Report then compares `now` with
 * `before`, the previous step's pairs, to tell new contacts from lasting and ended ones. Both
 * lists must stay sorted by key, since they are searched by halving.
 */
#include "engine/physics/internal/contacts.h"

#include "engine/physics/internal/motion.h"

namespace qv {
namespace {

// Tells whether the shape's body can move along the normal. Frozen in x, it cannot yield to a
// normal of (1, 0, 0), as the product is zero. Where neither side can give way, the point is
// removed.
bool CanGiveWay(const Shape& shape, Vec3 normal) {
  return shape.motion && !shape.motion->body.kinematic && glm::length(normal * shape.motion->FreeAxes()) > 0.1f;
}

// Where two boxes are laid end to end, the faces between them are no surface, and must not stop what slides along.
bool IsOnSeam(Space& space, const Shape& shape, const btVector3& point, Vec3 outwards) {
  constexpr float kProbe = 0.02f;
  return !shape.motion && shape.IsBox() && space.IsBuried(FromBullet(point) + outwards * kProbe, shape);
}

void PreparePoints(Space& space, btPersistentManifold& manifold, const Shape& a, const Shape& b) {
  // Counts down because removing a point moves the last one into its place; counting up would skip
  // that one.
  for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
    btManifoldPoint& point = manifold.getContactPoint(i);
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    point.m_combinedFriction = std::min(a.collider.friction, b.collider.friction);
    point.m_combinedRestitution = std::max(a.collider.bounce, b.collider.bounce);
    // The normal points from b to a, so outwards is against it for a and along it for b.
    if (!(CanGiveWay(a, normal) || CanGiveWay(b, normal)) || IsOnSeam(space, a, point.m_positionWorldOnA, -normal) ||
        IsOnSeam(space, b, point.m_positionWorldOnB, normal)) {
      manifold.removeContactPoint(i);
    }
  }
}

Vec3 VelocityOf(const Shape& shape) { return shape.motion ? shape.motion->velocity : Vec3(); }

// Listeners sit beside the collider or beside its body.
void Tell(Collider& collider, auto&& deliver) {
  // A collider on the body's own object is told about once, not twice.
  const Motion* motion = Shape::Of(collider).motion;
  Object* bodyObject = motion ? &motion->body.Owner() : nullptr;
  collider.Owner().Notify<ContactListener>(deliver);
  if (bodyObject && bodyObject != &collider.Owner()) bodyObject->Notify<ContactListener>(deliver);
}

}  // namespace

Contacts::Contacts() {
  settings.m_timeStep = Clock::kStep;
  settings.m_splitImpulsePenetrationThreshold = 0;  // parting two bodies never gives them speed
  settings.m_erp2 = 0.4f;
  settings.m_linearSlop = 0.003f;
  settings.m_restitutionVelocityThreshold = 1;
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Contacts::Resolve(Space& space) {
  btDispatcher& dispatcher = space.FindContacts();
  pressed.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    Shape &a = Shape::Of(manifold.getBody0()), &b = Shape::Of(manifold.getBody1());
    const bool solid = !a.isTrigger && !b.isTrigger, lively = IsLively(a, b);
    // Manifolds persist between searches, so points of a pair that has since parted would still
    // count as touching.
    if (!AreNear(a.object, b.object)) manifold.clearManifold();
    if (solid && lively) PreparePoints(space, manifold, a, b);
    // Asked again, as the lines above may have removed the last point; such a pair is neither
    // reported nor solved.
    if (manifold.getNumContacts() == 0) continue;

    // The smaller serial comes first, so 7 with 3 and 3 with 7 both give the key (3, 7), whichever
    // order Bullet holds them in.
    const Pressed pair{std::minmax(a.serial, b.serial), &manifold, &a, &b};
    // Recorded before solving, so that listeners get the velocity of the impact and not what the
    // solver leaves of it.
    Record(pair);
    if (solid && lively) pressed.push_back(pair);
  }
  if (!pressed.empty()) Solve(dispatcher);
}

void Contacts::Record(const Pressed& pair) {
  const auto place = std::ranges::lower_bound(now, pair.key, {}, &Touching::key);
  // The first slice in which a pair touches decides what is reported; later slices of the step add
  // nothing.
  if (place != now.end() && place->key == pair.key) return;

  const Shape &a = *pair.a, &b = *pair.b;
  Touching touching{pair.key,
                    a.collider,
                    b.collider,
                    a.isTrigger || b.isTrigger,
                    IsLively(a, b),
                    VelocityOf(b) - VelocityOf(a),
                    {},
                    size_t(pair.manifold->getNumContacts())};
  for (size_t i = 0; i < touching.pointCount; ++i) {
    const btManifoldPoint& point = pair.manifold->getContactPoint(int(i));
    touching.points[i] = {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
  }
  now.insert(place, std::move(touching));
}

// For the solver's sake the manifolds refer to rigid bodies instead of shapes, until it is done.
void Contacts::Solve(btDispatcher& dispatcher) {
  // The solver works through contacts one after another, so their order affects the result.
  // Sorting makes it independent of the dispatcher's order.
  std::ranges::sort(pressed, {}, &Pressed::key);
  lenders.clear();
  bodies.clear();
  manifolds.clear();
  for (const Pressed& pair : pressed) {
    btCollisionObject* first = SolverBody(*pair.a);
    pair.manifold->setBodies(first, SolverBody(*pair.b));
    manifolds.push_back(pair.manifold);
  }
  solver.solveGroup(bodies.data(), int(bodies.size()), manifolds.data(), int(manifolds.size()), nullptr, 0, settings,
                    nullptr, &dispatcher);
  // The next Resolve looks up shapes through these pointers, so they must not be left on the lent
  // bodies.
  for (const Pressed& pair : pressed) pair.manifold->setBodies(&pair.a->object, &pair.b->object);
  for (Motion* motion : lenders) motion->TakeBack();
}

btCollisionObject* Contacts::SolverBody(Shape& shape) {
  if (!shape.motion) return &shape.object;
  // `lenders` and `bodies` run in parallel: the same index means the same body. One that touches
  // several things is thus lent once, and all its contacts act on one velocity.
  const size_t index = std::ranges::find(lenders, shape.motion) - lenders.begin();
  if (index == lenders.size()) {
    lenders.push_back(shape.motion);
    bodies.push_back(&shape.motion->Lend());
  }
  return bodies[index];
}

void Contacts::Report() {
  for (const Touching& touching : now) {
    Announce(touching, !std::ranges::binary_search(before, touching.key, {}, &Touching::key));
  }
  for (const Touching& ended : before) {
    // Only triggers report an end, and only if both colliders still exist.
    if (!ended.isTrigger || !ended.a || !ended.b || std::ranges::binary_search(now, ended.key, {}, &Touching::key))
      continue;
    Tell(*ended.a, [&](ContactListener& listener) { listener.OnTriggerExit(*ended.b); });
    Tell(*ended.b, [&](ContactListener& listener) { listener.OnTriggerExit(*ended.a); });
  }
  std::swap(now, before);
  now.clear();
}

void Contacts::Announce(const Touching& touching, bool isNew) {
  // After the first step a trigger stays silent until the exit, and so does a solid pair that is
  // not lively.
  if (!isNew && (touching.isTrigger || !touching.lively)) return;
  // A copy, because the normals are turned around for the second side.
  auto points = touching.points;
  Vec3 relativeVelocity = touching.relativeVelocity;
  for (const auto& sides :
       {std::pair(touching.a.Get(), touching.b.Get()), std::pair(touching.b.Get(), touching.a.Get())}) {
    const Collision collision{*sides.second, relativeVelocity, std::span(points).first(touching.pointCount)};
    Tell(*sides.first, [&](ContactListener& listener) {
      if (touching.isTrigger) {
        listener.OnTriggerEnter(collision.other);
      } else if (isNew) {
        listener.OnCollisionEnter(collision);
      } else {
        listener.OnCollisionStay(collision);
      }
    });
    // Side b sees everything reversed: if b comes at 3 m/s towards a resting a, a is told of b's
    // velocity and b of its opposite.
    relativeVelocity = -relativeVelocity;
    for (ContactPoint& point : points) point.normal = -point.normal;
  }
}

}  // namespace qv
