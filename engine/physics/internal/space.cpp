/*
 * Holds the Bullet world and answers what touches, what a ray hits and how long a shape can move
 * before it runs into something. MayMeet decides on layers, bodies and triggers, both for Bullet's
 * pairs and for the sweeps. FindContacts forms pairs from the bounds and then passes them through
 * CollideIfNeeded. The other queries gather candidates by their bounds with ForEachNear and test
 * those closely. Shapes must have been synced and moved beforehand, since the bounds are not
 * refreshed here.
 */
#include "engine/physics/internal/space.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/internal/motion.h"

namespace qv {
namespace {

constexpr float kSkin = 0.08f;  // m that a swept box may sink in; less would stop it at every graze

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

// A pair that is skipped keeps the manifold it had, so old contacts stay in the dispatcher while
// two bodies sleep. Triggers are tested even then.
void CollideIfNeeded(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const Shape &a = Shape::Of(pair.m_pProxy0), &b = Shape::Of(pair.m_pProxy1);
  if (AreNear(a.object, b.object) && (IsLively(a, b) || a.isTrigger || b.isTrigger)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  }
}

// Either side may be the triangle, so both orders are tried; Bullet leaves the point alone when
// the first object given is not one.
bool SmoothInnerEdges(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                      const btCollisionObjectWrapper* b, int partB, int indexB) {
  btAdjustInternalEdgeContacts(point, b, a, partB, indexB);
  btAdjustInternalEdgeContacts(point, a, b, partA, indexA);
  return true;
}

Bounds BoundsOf(const Shape& shape) {
  const btBroadphaseProxy& proxy = *shape.object.getBroadphaseHandle();
  return {FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
}

// Stretches the bounds only towards the travel: from 0 to 1 on an axis, a travel of 3 gives 0 to
// 4, and one of -3 gives -3 to 1. A negative margin shrinks the result.
Bounds Swept(const Bounds& bounds, Vec3 travel, float margin) {
  return {bounds.min + glm::min(travel, Vec3()) - margin, bounds.max + glm::max(travel, Vec3()) + margin};
}

// How far a box reaches from its middle along an axis.
float Reach(const Shape& box, const btVector3& axis) {
  const auto& geometry = static_cast<const btBoxShape&>(*box.object.getCollisionShape());
  // `axis * basis` is the axis as the box sees it. With half extents 2, 1, 1 and a turn of 45
  // degrees about z, the reach along x is 0.71 * 2 + 0.71 * 1, about 2.1.
  return (axis * box.object.getWorldTransform().getBasis()).absolute().dot(geometry.getHalfExtentsWithMargin());
}

// Exact, by the fifteen axes that can separate two boxes: Bullet's sweep iterates, and now and then misses a long
// barrier altogether. Boxes that overlap already may sink one skin further.
float ShareBeforeBoxesMeet(const Shape& moving, Vec3 travel, const Shape& other) {
  struct Gap {
    float distance, reach, travel;
  };

  const btTransform &a = moving.object.getWorldTransform(), &b = other.object.getWorldTransform();
  std::array<Gap, 15> gaps;
  size_t count = 0;
  float depth = INFINITY;
  const auto measure = [&](btVector3 axis) {
    // Parallel edges have no cross product to measure along, so there may be fewer than fifteen
    // gaps.
    if (axis.length2() < 1e-6f) return;
    axis.normalize();
    const Gap gap{(b.getOrigin() - a.getOrigin()).dot(axis), Reach(moving, axis) + Reach(other, axis),
                  ToBullet(travel).dot(axis)};
    // Ends up positive only if the boxes overlap on all axes, and is then the least overlap.
    depth = std::min(depth, gap.reach - std::abs(gap.distance));
    gaps[count++] = gap;
  };
  for (int i = 0; i < 3; ++i) {
    measure(a.getBasis().getColumn(i));
    measure(b.getBasis().getColumn(i));
    for (int j = 0; j < 3; ++j) measure(a.getBasis().getColumn(i).cross(b.getBasis().getColumn(j)));
  }

  float enter = 0, leave = 1;
  for (const Gap& gap : std::span(gaps).first(count)) {
    const float reach = gap.reach - std::max(depth, 0.f) - kSkin;
    if (std::abs(gap.travel) < 1e-6f) {
      if (std::abs(gap.distance) > reach) return 1;
      continue;
    }
    // With middles 5 apart, a reach of 2 and a travel of 10, the skin leaves 1.92, so `enter` is
    // 0.5 - 0.192 = 0.308: after 3.08 m the boxes are 0.08 deep.
    enter = std::max(enter, gap.distance / gap.travel - reach / std::abs(gap.travel));
    leave = std::min(leave, gap.distance / gap.travel + reach / std::abs(gap.travel));
  }
  // The boxes meet only while they overlap on all axes at once, so the last axis to close and the
  // first to open decide.
  return enter < leave ? enter : 1;
}

// The share of `travel` that `moving` covers before it is a skin deep in `other`.
float ShareBeforeHit(const Shape& moving, Vec3 travel, Shape& other) {
  // Shrunk by the skin, so that a path which merely grazes the other's bounds is dropped early.
  const Bounds path = Swept(BoundsOf(moving), travel, -kSkin), target = BoundsOf(other);
  if (glm::any(glm::lessThan(path.max, target.min)) || glm::any(glm::lessThan(target.max, path.min))) return 1;
  if (moving.IsBox() && other.IsBox()) return ShareBeforeBoxesMeet(moving, travel, other);

  // `moving` is on a body, and there Shape builds a box or a hull, both of them convex.
  const auto* whole = static_cast<const btConvexShape*>(moving.object.getCollisionShape());
  std::optional<btBoxShape> core;
  if (moving.IsBox()) {
    const Vec3 half = FromBullet(static_cast<const btBoxShape*>(whole)->getHalfExtentsWithMargin());
    // A smaller box touches when the real one is a skin deep. Half an extent of 1 becomes 0.92,
    // but one of 0.1 becomes 0.05 and not 0.02, so that thin boxes keep a core.
    core.emplace(ToBullet(glm::max(half - kSkin, half / 2.f)));
  }
  const btTransform& from = moving.object.getWorldTransform();
  const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(travel));
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(core ? &*core : whole, from, to, &other.object, other.object.getCollisionShape(),
                                      other.object.getWorldTransform(), result, core ? 0 : kSkin / 2);
  return result.m_closestHitFraction;
}

}  // namespace

// Both must be in the world, as the bounds are read from their broadphase handles.
bool AreNear(const btCollisionObject& a, const btCollisionObject& b) {
  const btBroadphaseProxy &first = *a.getBroadphaseHandle(), &second = *b.getBroadphaseHandle();
  return TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax);
}

bool IsLively(const Shape& a, const Shape& b) {
  return (a.motion && a.motion->Awake()) || (b.motion && b.motion->Awake());
}

Space::Space() : configuration(SmallPools()) {
  layersMet.fill(kAllLayers);
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
  dispatcher.setNearCallback(CollideIfNeeded);
  // This callback is global to Bullet, so it applies to every collision world in the process.
  gContactAddedCallback = SmoothInnerEdges;
}

void Space::SetLayersCollide(int a, int b, bool collide) {
  // Written both ways round, so that MayMeet need look up only one of the two layers. Pairs that
  // Bullet already holds are not asked again.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& met = layersMet.at(layer);
    met = collide ? met | MaskOf(other) : met & ~MaskOf(other);
  }
}

bool Space::MayMeet(const Shape& a, const Shape& b) const {
  // Equal motions mean the same body, or none for two shapes that stand still; neither pair may
  // meet.
  if (a.motion == b.motion || !(layersMet[a.layer] & MaskOf(b.layer))) return false;
  // A trigger meets only solid shapes on bodies, whichever side it is on.
  if (a.isTrigger) return !b.isTrigger && b.motion;
  return !b.isTrigger || a.motion;
}

bool Space::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return MayMeet(Shape::Of(a), Shape::Of(b));
}

// Visits shapes in the order of Bullet's tree, so the outcome of a visit must not depend on it. A
// visit must not add or remove shapes, which would change the tree during the walk.
void Space::ForEachNear(const Bounds& bounds, auto&& visit) {
  struct Visitor : btBroadphaseAabbCallback {
    decltype(visit) call;

    explicit Visitor(decltype(visit) call) : call(std::forward<decltype(visit)>(call)) {}

    bool process(const btBroadphaseProxy* proxy) override {
      call(Shape::Of(proxy));
      return true;
    }
  } visitor(std::forward<decltype(visit)>(visit));

  broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), visitor);
}

btDispatcher& Space::FindContacts() {
  world.computeOverlappingPairs();
  dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(), &dispatcher);
  return dispatcher;
}

std::optional<RayHit> Space::Raycast(Vec3 origin, Vec3 direction, float length, RayFilter filter) {
  constexpr float kLongestRay = 1e5f;
  // Keeps an endless ray finite: infinity times a zero in the direction would not be a number.
  length = std::min(length, kLongestRay);
  std::optional<RayHit> nearest;
  uint64_t nearestSerial = 0;
  ForEachNear(Swept({origin, origin}, direction * length, 0), [&](Shape& shape) {
    if (!(filter.layers & MaskOf(shape.layer)) || (shape.isTrigger && !filter.hitsTriggers)) return;
    if (shape.motion && !filter.hitsBodies) return;
    const std::optional<RayHit> hit = shape.Raycast(origin, direction, length);
    // Of two hits at the same distance the lower serial wins, whichever the tree offers first.
    if (!hit || (nearest && std::pair(nearest->distance, nearestSerial) < std::pair(hit->distance, shape.serial)))
      return;
    nearest = hit;
    nearestSerial = shape.serial;
  });
  return nearest;
}

float Space::TimeToImpact(Shape& shape, float seconds, float topSpeed) {
  const Vec3 velocity = shape.motion->velocity;
  float share = 1;
  // The margin lets in shapes that come towards this one from outside its own path.
  ForEachNear(Swept(BoundsOf(shape), velocity * seconds, topSpeed * seconds), [&](Shape& other) {
    if (other.isTrigger || !MayMeet(shape, other)) return;
    // Motion as seen from the other shape: 30 m/s against 10 m/s head on closes at 40. Spin is
    // left out.
    const Vec3 travel = (velocity - (other.motion ? other.motion->velocity : Vec3())) * seconds;
    if (glm::length(travel) > kSkin) share = std::min(share, ShareBeforeHit(shape, travel, other));
  });
  return seconds * share;
}

bool Space::IsBuried(Vec3 point, const Shape& except) {
  constexpr float kTolerance = 0.01f;
  bool buried = false;
  ForEachNear({point, point}, [&](const Shape& shape) {
    if (&shape == &except || shape.motion || shape.isTrigger || !shape.IsBox() || shape.layer != except.layer) return;
    // A point on a face counts too, and so does one up to a centimetre outside.
    buried = buried || shape.BoxContains(point, kTolerance);
  });
  return buried;
}

}  // namespace qv
