/*
 * Passes the calls of game code on to the body's Motion, which holds velocity, spin, forces and
 * poses, while the public settings stay here. Whatever changes velocity or force also wakes the
 * body. Enabling adds the Motion to the simulation, and disabling removes it.
 */
#include "engine/physics/body.h"

#include "engine/core/service.h"
#include "engine/physics/internal/simulation.h"

namespace qv {

Body::Body() : motion(std::make_unique<Motion>(*this)) {}

// Defined here because destroying the unique_ptr needs the full type of Motion, which the header
// only declares.
Body::~Body() = default;

Vec3 Body::Velocity() const { return motion->velocity; }

void Body::SetVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) return;
  motion->velocity = velocity;
  WakeUp();
}

Vec3 Body::AngularVelocity() const { return motion->spin; }

void Body::SetAngularVelocity(Vec3 velocity) {
  if (!IsFinite(velocity)) return;
  motion->spin = velocity;
  WakeUp();
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const { return motion->VelocityAt(worldPoint - WorldCentreOfMass()); }

Vec3 Body::WorldCentreOfMass() const { return Owner().Position() + Owner().Rotation() * centreOfMass; }

Vec3 Body::Inertia() const { return motion->Inertia(); }

void Body::AddForce(Vec3 force) {
  motion->force += force;
  WakeUp();
}

void Body::AddTorque(Vec3 torque) {
  motion->torque += torque;
  WakeUp();
}

void Body::AddImpulse(Vec3 impulse) { AddImpulseAt(impulse, WorldCentreOfMass()); }

void Body::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
  // A kinematic body's velocity is derived from its object's movement at each step, which would
  // overwrite the impulse.
  if (kinematic) return;
  Service<Simulation>().CurrentSpace();  // a body made a moment ago has yet to learn its shape
  // AddImpulse passes the centre of mass itself, so its arm is zero and it adds no spin.
  motion->Push(impulse, worldPoint - WorldCentreOfMass());
  WakeUp();
}

void Body::WakeUp() { motion->Wake(); }

void Body::GlideTo(Vec3 position, Quat rotation) {
  if (kinematic) return Owner().SetPose(position, rotation);
  motion->GlideTo({position, rotation});
}

void Body::DrawAt(Vec3 position) { motion->ShowAt(position); }

void Body::OnEnable() { Service<Simulation>().Add(*motion); }

void Body::OnDisable() { Service<Simulation>().Remove(*motion); }

}  // namespace qv
