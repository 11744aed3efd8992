#pragma once

#include <optional>
#include <span>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace qv {

struct ContactPoint {
  Vec3 position;
  Vec3 normal;  // from the other towards the one who is told
};

struct Collision {
  Collider& other;
  Vec3 relativeVelocity;                 // the other's less one's own, before the impact
  std::span<const ContactPoint> points;  // never empty
};

// Implemented by components beside a body or a collider. They are told after the step's simulation.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision&) {}

  virtual void OnCollisionStay(const Collision&) {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}

  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

struct RayHit {
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

namespace Physics {

inline constexpr float kGravity = 9.81f;

enum class Triggers { Ignore, Hit };

// The nearest hit. `direction` has length 1. A ray does not see the collider it starts in, and sees one that
// was moved by hand from the next frame on.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::Ignore);

// At first every layer meets every other.
void SetLayersCollide(int a, int b, bool collide);

}  // namespace Physics

}  // namespace qv
