#pragma once

#include <array>
#include <optional>

#include "engine/physics/internal/shape.h"

namespace qv {

// Where all shapes are, which of them may meet, and the questions that can be asked of that.
class Space : private btOverlapFilterCallback {
 public:
  struct RayFilter {
    LayerMask layers;
    bool hitsTriggers = false;
    bool hitsBodies = true;
  };

  Space();

  btCollisionWorld& World() { return world; }

  void SetLayersCollide(int a, int b, bool collide);

  LayerMask LayersMet(int layer) const { return layersMet[layer]; }

  // Brings the dispatcher's manifolds up to date.
  btDispatcher& FindContacts();

  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, RayFilter filter);

  // Seconds until the shape has run a little way into something solid, or `seconds` if it does not in that time.
  // Nothing else moves faster than `topSpeed`.
  float TimeToImpact(Shape& shape, float seconds, float topSpeed);

  // Whether the point lies in another solid box that stands still.
  bool IsBuried(Vec3 point, const Shape& except);

 private:
  bool MayMeet(const Shape& a, const Shape& b) const;
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void ForEachNear(const Bounds& bounds, auto&& visit);

  std::array<LayerMask, 32> layersMet;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

// Whether the boxes around two shapes overlap. A pair outlives that for some steps.
bool AreNear(const btCollisionObject& a, const btCollisionObject& b);

// Whether either is on a body that is awake.
bool IsLively(const Shape& a, const Shape& b);

}  // namespace qv
