#pragma once

#include "engine/scene/object.h"

namespace qv {

class Motion;

// Makes its object move under forces, with the shape of the colliders on and below it. Within a step the object has the
// body's true pose; in between it is interpolated. Setting the object's pose is a jump, and is not smeared.
class Body : public Component {
 public:
  enum Freeze : unsigned {
    kPositionX = 1,
    kPositionY = 2,
    kPositionZ = 4,
    kRotationX = 8,
    kRotationY = 16,
    kRotationZ = 32,
  };

  float mass = 1;                // kg
  float drag = 0;                // per second: each step, velocity /= 1 + drag × step
  float angularDrag = 0.05f;     // likewise
  float maxAngularVelocity = 7;  // rad/s
  Vec3 centreOfMass;             // in the object's space
  unsigned frozen = 0;           // world axes
  bool usesGravity = true;
  bool kinematic = false;  // moved only by its object, and pushes the others
  bool detectsCollisions = true;
  bool continuous = false;  // never tunnels, at a price

  Body();
  ~Body() override;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  // rad/s about world axes
  void SetAngularVelocity(Vec3 velocity);
  Vec3 VelocityAt(Vec3 worldPoint) const;
  Vec3 WorldCentreOfMass() const;
  Vec3 Inertia() const;  // kg·m² about its own axes: that of the box around its colliders

  // Forces and torques act during the next step; an impulse at once.
  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque);
  void AddImpulse(Vec3 impulse);
  void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
  void WakeUp();

  // From OnStep: like setting the object's pose, but drawn as motion.
  void GlideTo(Vec3 position, Quat rotation);

  // From OnUpdate: its object is there for the rest of this frame, and the body stays where it is.
  void DrawAt(Vec3 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Motion;

  std::unique_ptr<Motion> motion;
};

}  // namespace qv
