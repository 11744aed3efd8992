#pragma once

#include <vector>

#include "engine/physics/internal/space.h"
#include "engine/physics/wheel_collider.h"

namespace qv {

// Applies a body's springs and tyres for one step. A tyre is far too stiff to be stepped as a force, so each is a soft
// constraint on velocity, and a body's tyres are solved together. The softness shrinks with speed: a car at rest is
// held exactly.
class WheelSolver {
 public:
  void Step(Motion& motion, Space& space);

 private:
  // A direction in which a wheel pushes the body.
  struct Row {
    Vec3 direction;
    Vec3 arm;
    float mobility;
  };

  // A wheel on the ground.
  struct Patch {
    WheelCollider* wheel;
    Row up, forward, sideways;
    float roadSpeed;   // m/s along the wheel
    float overtravel;  // m beyond the end of the suspension; negative before it
    float stopImpulse = 0;
    float tread = 0;  // m/s after the step
  };

  void Probe(WheelCollider& wheel, Motion& motion, Space& space);
  static float SpringForce(const WheelCollider& wheel, float mass, float closingSpeed);
  static void SolveBumpStop(Patch& patch, Motion& motion);
  static void SolveTyre(Patch& patch, Motion& motion);
  static void PushTyre(const Patch& patch, Motion& motion, Vec2 impulse);
  static void Finish(const Patch& patch, const Motion& motion);
  static void SpinFreely(WheelCollider& wheel, float airSpeed);

  std::vector<Patch> patches;
};

}  // namespace qv
