/*
 * Carries a body's velocity, spin and poses through the steps. AdoptObjectPose takes over what
 * others did to the object, BeginStep turns forces into velocity, Advance moves the pose, Lend and
 * TakeBack pass the state through the solver, and EndStep shifts the poses on and settles slow
 * bodies. `shown` is the pose last read from the object, so any difference from it means that
 * something else moved the object. Every write to the object must therefore go through Show.
 */
#include "engine/physics/internal/motion.h"

#include "engine/physics/internal/shape.h"
#include "engine/physics/physics.h"

namespace qv {
namespace {

constexpr float kStillSpeed = 0.05f;  // m/s and rad/s
constexpr float kKinematicJump = 5;   // m in one step, beyond which it was put there and not pushed
constexpr float kImmovableMass = 1e10f;

// Looks at the lowest three bits only: 2 gives (1, 0, 1), with y held. FreeTurns shifts the
// rotation bits down to the same places.
Vec3 Unfrozen(unsigned bits) { return Vec3(!(bits & 1), !(bits & 2), !(bits & 4)); }

}  // namespace

void Motion::Restart() {
  // Makes the next AdoptObjectPose take the object's pose whole, without comparing it to `shown`.
  placed = false;
  shownLag = 0;
  force = torque = {};
  Wake();
}

void Motion::AdoptObjectPose() {
  const Object& object = body.Owner();
  const Pose found{object.Position(), object.Rotation()};
  if (!placed || found.position != shown.position) {
    // The object was seen a little in the past. Carrying on from there at the present velocity hides a shift of the
    // whole world, and leaves a body that was also stopped exactly where it was put.
    const Vec3 carried = body.kinematic ? Vec3() : velocity * FreeAxes();
    pose.position = found.position + carried * shownLag;
    // Interpolation thus gives back the found position: with a lag of half a step, `pose` lies
    // half a step ahead of it and `previous` half a step behind.
    previous.position = shownLag > 0 ? pose.position - carried * Clock::kStep : pose.position;
    // For a kinematic body already placed, the old start remains, as FollowObject reads the speed
    // from the distance to it.
    if (!placed || !body.kinematic) stepStart.position = pose.position;
    Wake();
  }
  if (!placed || found.rotation != shown.rotation) {
    pose.rotation = previous.rotation = stepStart.rotation = found.rotation;
    Wake();
  }
  shown = found;
  placed = true;
}

void Motion::GlideTo(const Pose& target) {
  AdoptObjectPose();
  // Only `pose` changes; `previous` and `stepStart` stay behind, so the way between is drawn as
  // motion.
  pose = target;
  Wake();
  ShowTruePose();
}

void Motion::ShowTruePose() {
  shownLag = 0;
  if (Moves()) Show(pose);
}

void Motion::ShowInterpolated(float progress) {
  if (!Moves()) return;
  shownLag = (1 - progress) * Clock::kStep;
  const bool turned = previous.rotation != pose.rotation;
  // An unturned body keeps its exact rotation, since Show compares exactly and rounding would look
  // like a change.
  Show({Lerp(previous.position, pose.position, progress),
        turned ? Lerp(previous.rotation, pose.rotation, progress) : pose.rotation});
}

void Motion::ShowAt(Vec3 position) {
  AdoptObjectPose();
  if (Moves()) Show({position, shown.rotation});
}

void Motion::Show(const Pose& wanted) {
  if (wanted.position == shown.position && wanted.rotation == shown.rotation) return;
  Object& object = body.Owner();
  object.SetPose(wanted.position, wanted.rotation);
  // Read back instead of copied from `wanted`, as the object may return slightly different
  // numbers, which would later pass for a move from outside.
  shown = {object.Position(), object.Rotation()};
}

void Motion::BeginStep() {
  if (body.kinematic) {
    FollowObject();
  } else if (Awake()) {
    const Vec3 gravity = body.usesGravity ? -Physics::kGravity * kUp : Vec3();
    velocity = (velocity + (force / body.mass + gravity) * Clock::kStep) * FreeAxes() / (1 + body.drag * Clock::kStep);
    if (torque != Vec3()) spin += SpinFrom(torque * Clock::kStep);
    spin = spin * FreeTurns() / (1 + body.angularDrag * Clock::kStep);
  }
  force = torque = {};
}

void Motion::FollowObject() {
  const Vec3 moved = pose.position - stepStart.position;
  // A jump of 5 m or more gives no speed, so a teleported platform does not hurl away what it
  // touches.
  velocity = glm::length(moved) < kKinematicJump ? moved / Clock::kStep : Vec3();
  spin = {};
}

void Motion::Advance(float seconds) {
  if (!Moves()) return;
  pose.position += velocity * seconds;

  const float rate = glm::length(spin);
  if (rate < 1e-6f) return;
  const Vec3 axis = spin / rate;
  const float limited = std::min(rate, body.maxAngularVelocity);
  // The spin itself is cut, not just this turn: 10 rad/s under a limit of 7 stays at 7.
  spin = axis * limited;
  const Quat turned = glm::normalize(glm::angleAxis(limited * seconds, axis) * pose.rotation);
  // The body turns about its centre of mass, so the object's origin shifts to keep that centre in
  // place.
  pose.position += (pose.rotation * body.centreOfMass - turned * body.centreOfMass) * FreeAxes();
  pose.rotation = turned;
}

void Motion::EndStep() {
  previous = std::exchange(stepStart, pose);
  ShowTruePose();
  if (!Awake()) return;
  restingSeconds = Still() && wheels.empty() ? restingSeconds + Clock::kStep : 0;
  // Asked again after the count has changed: a body that has just fallen asleep loses its last
  // drift.
  if (!Awake()) velocity = spin = {};
}

// Both speeds share one limit: 0.04 m/s with 0.04 rad/s gives 0.0032, above 0.0025, and is not
// still.
bool Motion::Still() const { return glm::dot(velocity, velocity) + glm::dot(spin, spin) < kStillSpeed * kStillSpeed; }

Vec3 Motion::Inertia() {
  if (!measured) {
    Bounds all;
    for (const Shape* shape : shapes) {
      if (!shape->collider.isTrigger) all.Include(shape->BoundsOnBody());
    }
    // The least size keeps a flat box from having almost no inertia, by which SpinFrom divides.
    // Without solid colliders a cube of 1 m stands in.
    const Vec3 size = all.Empty() ? Vec3(1) : glm::max(all.Size(), Vec3(0.1f));
    const Vec3 square = size * size;
    // A box of 2 × 1 × 1 gives (2, 5, 5) / 12. Kept per kg, so a new mass needs no new
    // measurement.
    inertiaPerKg = Vec3(square.y + square.z, square.x + square.z, square.x + square.y) / 12.f;
    measured = true;
  }
  return inertiaPerKg * body.mass;
}

Vec3 Motion::FreeAxes() const { return Unfrozen(body.frozen); }

Vec3 Motion::FreeTurns() const { return Unfrozen(body.frozen >> 3); }

Vec3 Motion::SpinFrom(Vec3 angularImpulse) {
  // Inertia is about the body's own axes, so the impulse is turned into them and back. That can
  // bring back a frozen world axis, hence the second mask.
  return pose.rotation * (glm::conjugate(pose.rotation) * (angularImpulse * FreeTurns()) / Inertia()) * FreeTurns();
}

void Motion::Push(Vec3 impulse, Vec3 arm) {
  velocity += impulse * FreeAxes() / body.mass;
  spin += SpinFrom(glm::cross(arm, impulse));
}

float Motion::Mobility(Vec3 direction, Vec3 arm) {
  const Vec3 lever = glm::cross(arm, direction);
  // The speed gained along `direction` per unit of impulse there. With mass 2 and the arm parallel
  // to it, that is 0.5.
  return 1 / body.mass + glm::dot(lever, SpinFrom(lever));
}

btRigidBody& Motion::Lend() {
  const float mass = body.kinematic ? kImmovableMass : body.mass;
  // Scaled by the same ratio as the mass, so contacts can hardly turn a kinematic body either.
  lent.setMassProps(mass, ToBullet(Inertia() * (mass / body.mass)));
  lent.setFlags(0);
  lent.setLinearFactor(ToBullet(FreeAxes()));
  lent.setAngularFactor(ToBullet(FreeTurns()));
  // Bullet places a rigid body by its centre of mass, not by the object's origin.
  lent.setCenterOfMassTransform(ToBullet(Pose{Centre(), pose.rotation}));
  lent.setLinearVelocity(ToBullet(velocity));
  lent.setAngularVelocity(ToBullet(spin));
  return lent;
}

void Motion::TakeBack() {
  if (body.kinematic) return;
  velocity = FromBullet(lent.getLinearVelocity()) * FreeAxes();
  spin = FromBullet(lent.getAngularVelocity()) * FreeTurns();
  // A sleeping body that was barely nudged discards the solver's result, its shift included, so
  // that resting piles do not creep.
  if (!Awake() && Still()) {
    velocity = spin = {};
    return;
  }
  if (!Awake()) Wake();

  // The solver also moves bodies out of each other.
  const Pose parted = FromBullet(lent.getWorldTransform());
  if (FreeTurns() != Vec3()) pose.rotation = glm::normalize(parted.rotation);
  pose.position += (parted.position - Centre()) * FreeAxes();
}

}  // namespace qv
