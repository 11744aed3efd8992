#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/internal/bullet.h"

namespace qv {

class Shape;
class WheelCollider;

// The moving state of a Body. It integrates itself; Bullet is lent a rigid body only while there are contacts to solve.
class Motion {
 public:
  Body& body;
  Pose pose;  // the true one, of the object's origin
  Vec3 velocity;
  Vec3 spin;
  Vec3 force;
  Vec3 torque;
  std::vector<Shape*> shapes;
  std::vector<WheelCollider*> wheels;

  explicit Motion(Body& body) : body(body) {}

  static Motion& Of(const Body& body) { return *body.motion; }

  // Forgets where it was: the object's pose counts as it is.
  void Restart();

  // Takes over what others did to the object since it was last shown.
  void AdoptObjectPose();
  void GlideTo(const Pose& target);
  void ShowTruePose();
  void ShowInterpolated(float progress);
  void ShowAt(Vec3 position);

  void BeginStep();
  void Advance(float seconds);
  void EndStep();

  bool Awake() const { return restingSeconds < kSecondsToSleep; }

  bool Moves() const { return Awake() && !body.kinematic; }

  void Wake() { restingSeconds = 0; }

  void ShapesChanged() { measured = false; }

  Vec3 Centre() const { return pose.position + pose.rotation * body.centreOfMass; }

  Vec3 VelocityAt(Vec3 arm) const { return velocity + glm::cross(spin, arm); }

  Vec3 Inertia();
  Vec3 FreeAxes() const;  // 1 where it may move, else 0

  // `arm` runs from the centre of mass. The second is the speed that the point gains from a unit impulse.
  void Push(Vec3 impulse, Vec3 arm);
  float Mobility(Vec3 direction, Vec3 arm);

  btRigidBody& Lend();
  void TakeBack();

 private:
  static constexpr float kSecondsToSleep = 1;

  Vec3 FreeTurns() const;
  Vec3 SpinFrom(Vec3 angularImpulse);
  bool Still() const;
  void FollowObject();
  void Show(const Pose& wanted);

  Pose stepStart;  // what the next step will be drawn from
  Pose previous;   // what the last step is drawn from
  Pose shown;
  float shownLag = 0;  // s by which `shown` is behind `pose`
  bool placed = false;
  float restingSeconds = 0;
  Vec3 inertiaPerKg;
  bool measured = false;
  btRigidBody lent{0, nullptr, nullptr};
};

}  // namespace qv
