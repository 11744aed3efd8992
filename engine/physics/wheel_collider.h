#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace qv {

// A sprung wheel under the nearest body above it. Its object is the top of the suspension: the hub hangs up to
// `suspensionDistance` below, and rests half way. A ray finds the ground (colliders without a body), and the tyre pulls
// by how much it slips.
class WheelCollider : public Component {
 public:
  // Forces are in multiples of the load on the tyre.
  struct Friction {
    float grip = 1;        // the most it gives
    float stiffness = 20;  // per unit of slip, until then
  };

  // What the last step found.
  struct Ground {
    Vec3 point;
    Vec3 normal = kUp;
    float load = 0;          // N
    float forwardSlip = 0;   // m/s by which the tread outruns the road
    float sidewaysSlip = 0;  // m/s to the right
    float gripUsed = 0;      // 1 when the tyre slides
  };

  Vec3 centre;                      // moves the suspension, in the object's space
  float radius = 0.33f;             // m
  float suspensionDistance = 0.2f;  // m of travel
  float weightShare = 0.25f;        // of the body's weight, which it carries at rest
  float springRate = 1.7f;          // Hz; a short travel makes it stiffer
  float damping = 0.5f;             // 1 is critical
  float rollCentre = 0;             // m above the ground at which sideways forces reach the body
  float inertia = 1.2f;             // kg·m², with all that turns with it
  Friction forwardFriction;
  Friction sidewaysFriction;

  float steerAngle = 0;   // degrees to the right
  float motorTorque = 0;  // N·m
  float brakeTorque = 0;  // N·m
  float barForce = 0;     // N that anti-roll bars add to the spring

  // How far the brake and the motor may make the tread slip, as a share of the road's speed.
  float brakeSlipLimit = INFINITY;
  float motorSlipLimit = INFINITY;

  bool IsGrounded() const { return grounded; }

  const Ground& Contact() const { return ground; }

  // m/s of the tread; negative backwards.
  float TreadSpeed() const { return spin * radius; }

  void StopSpinning() { spin = 0; }

  // m above the resting position.
  float Compression() const { return compression; }

  // The hub as it is drawn in this frame, in the object's space: sprung and steered, but not spun.
  Pose HubPose() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WheelSolver;

  Ref<Body> body;
  Ground ground;
  bool grounded = false;
  float spin = 0;  // rad/s
  float compression = 0;
  float previousCompression = 0;
  Vec2 impulse;  // sideways and forward, N·s in the last step
};

}  // namespace qv
