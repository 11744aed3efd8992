#include "engine/physics/internal/wheel_solver.h"

#include "engine/physics/internal/motion.h"

namespace qv {
namespace {

constexpr float kStep = Clock::kStep;
constexpr int kIterations = 4;
constexpr float kSteepestGround = 0.4f;  // cosine; a wheel cannot stand on a wall
constexpr float kStopPushOut = 0.6f;     // m/s at which a bottomed wheel lifts the body
constexpr float kReboundDamping = 1.4f;  // times that of compression
constexpr float kLeastSlip = 1.2f;       // m/s that the slip limits always allow

float AllowedSlip(float limit, float roadSpeed) {
  return std::max(kLeastSlip, limit * std::max(1.f, std::abs(roadSpeed)));
}

// The wheel as a mass that moves at the speed of its tread, between the motor, the brake and the road.
struct Tread {
  float mobility;
  float driven;        // m/s after the motor alone
  float brakeImpulse;  // the most that the brake gives
  float brakeGoal;     // m/s below which the brake lets go
  float lowest, highest;

  Tread(const WheelCollider& wheel, float roadSpeed)
      : mobility(wheel.radius * wheel.radius / wheel.inertia),
        driven(wheel.TreadSpeed() + wheel.motorTorque / wheel.radius * kStep * mobility),
        brakeImpulse(wheel.brakeTorque / wheel.radius * kStep),
        brakeGoal(MoveTowards(roadSpeed, 0, AllowedSlip(wheel.brakeSlipLimit, roadSpeed))),
        lowest(roadSpeed - AllowedSlip(wheel.motorSlipLimit, roadSpeed)),
        highest(roadSpeed + AllowedSlip(wheel.motorSlipLimit, roadSpeed)) {
    if (wheel.motorTorque <= wheel.brakeTorque) highest = INFINITY;
    if (wheel.motorTorque >= -wheel.brakeTorque) lowest = -INFINITY;
  }

  // Its speed once the road has taken this impulse from it.
  float After(float roadImpulse) const {
    return std::clamp(MoveTowards(driven - roadImpulse * mobility, brakeGoal, brakeImpulse * mobility), lowest,
                      highest);
  }

  // The impulse that leaves no more slip than a tyre of this give allows, however much that asks of its grip.
  float ImpulseOn(float roadSpeed, float give) const {
    const auto braked = [&](float by) { return (driven + by * mobility - roadSpeed) / (give + mobility); };
    const float held = std::clamp((brakeGoal - roadSpeed) / give, braked(-brakeImpulse), braked(brakeImpulse));
    return std::clamp(held, (lowest - roadSpeed) / give, (highest - roadSpeed) / give);
  }
};

Vec2 GripImpulse(const WheelCollider& wheel) {
  return Vec2(wheel.sidewaysFriction.grip, wheel.forwardFriction.grip) * std::max(wheel.Contact().load * kStep, 1e-4f);
}

}  // namespace

void WheelSolver::Step(Motion& motion, Space& space) {
  patches.clear();
  for (WheelCollider* wheel : motion.wheels) Probe(*wheel, motion, space);
  for (const Patch& patch : patches) {
    motion.Push(patch.up.direction * (patch.wheel->ground.load * kStep), patch.up.arm);
    PushTyre(patch, motion, patch.wheel->impulse);
  }
  for (int i = 0; i < kIterations; ++i) {
    for (Patch& patch : patches) {
      SolveBumpStop(patch, motion);
      SolveTyre(patch, motion);
    }
    // Or the first wheel would always do the most, and the car would pull to one side.
    std::ranges::reverse(patches);
  }
  for (const Patch& patch : patches) Finish(patch, motion);
}

void WheelSolver::Probe(WheelCollider& wheel, Motion& motion, Space& space) {
  const Object& mount = wheel.Owner();
  const Vec3 up = mount.Up();
  const Vec3 heading = mount.Rotation() * AngleAxis(wheel.steerAngle, kUp) * kForward;
  const float travel = wheel.suspensionDistance;

  // The ray starts a radius above the mount, so that it still finds the ground when the wheel has bottomed out.
  const Vec3 start = mount.PointToWorld(wheel.centre) + up * wheel.radius;
  const auto hit = space.Raycast(start, -up, travel + 2 * wheel.radius,
                                 {.layers = space.LayersMet(mount.Layer()), .hitsBodies = false});
  wheel.previousCompression = wheel.compression;
  wheel.grounded = hit && glm::dot(hit->normal, up) > kSteepestGround;
  if (!wheel.grounded) return SpinFreely(wheel, glm::dot(motion.velocity, heading));

  const float extension = hit->distance - 2 * wheel.radius;
  const Vec3 normal = hit->normal, arm = hit->point - motion.Centre();
  const Vec3 sideways = glm::normalize(glm::cross(normal, heading)), forward = glm::cross(sideways, normal);
  const auto row = [&](Vec3 direction, Vec3 at) { return Row{direction, at, motion.Mobility(direction, at)}; };

  // This step's gravity is already in the velocity, but the spring is about to take it out again.
  const Vec3 velocity = motion.VelocityAt(arm) + (motion.body.usesGravity ? Physics::kGravity * kStep * kUp : Vec3());
  wheel.compression = travel / 2 - std::max(extension, 0.f);
  wheel.ground = {hit->point, normal, SpringForce(wheel, motion.body.mass, -glm::dot(velocity, normal))};
  patches.push_back({&wheel, row(normal, arm), row(forward, arm), row(sideways, arm + up * wheel.rollCentre),
                     glm::dot(velocity, forward), -extension});

  // Put down at speed, it is taken to be rolling already.
  if (wheel.brakeTorque == 0 && std::abs(wheel.TreadSpeed()) < std::abs(patches.back().roadSpeed) / 2) {
    wheel.spin = patches.back().roadSpeed / wheel.radius;
  }
}

float WheelSolver::SpringForce(const WheelCollider& wheel, float mass, float closingSpeed) {
  // Never so soft that it would still push when fully extended.
  const float rate = std::max(2 * kPi * wheel.springRate, std::sqrt(2 * Physics::kGravity / wheel.suspensionDistance));
  const float damping = 2 * rate * wheel.damping * (closingSpeed < 0 ? kReboundDamping : 1);
  const float mostDamping = 0.35f / kStep;  // beyond this a step overshoots
  const float acceleration =
      Physics::kGravity + rate * rate * wheel.compression + std::min(damping, mostDamping) * closingSpeed;
  return std::max(0.f, acceleration * mass * wheel.weightShare + wheel.barForce);
}

void WheelSolver::SolveBumpStop(Patch& patch, Motion& motion) {
  const Row& up = patch.up;
  const float leastSpeed = std::min(patch.overtravel / kStep, kStopPushOut);
  const float wanted = (leastSpeed - glm::dot(motion.VelocityAt(up.arm), up.direction)) / up.mobility;
  const float change = std::max(wanted, -patch.stopImpulse);
  if (change == 0) return;
  patch.stopImpulse += change;
  motion.Push(up.direction * change, up.arm);
}

void WheelSolver::SolveTyre(Patch& patch, Motion& motion) {
  WheelCollider& wheel = *patch.wheel;
  const auto speedWithout = [&](const Row& row, float own) {
    return glm::dot(motion.VelocityAt(row.arm), row.direction) - own * row.mobility;
  };
  const float softness = std::abs(patch.roadSpeed) / (std::max(wheel.ground.load, 1.f) * kStep);
  const Tread tread(wheel, patch.roadSpeed);

  Vec2 impulse{-speedWithout(patch.sideways, wheel.impulse.x) /
                   (patch.sideways.mobility + softness / wheel.sidewaysFriction.stiffness),
               tread.ImpulseOn(speedWithout(patch.forward, wheel.impulse.y),
                               patch.forward.mobility + softness / wheel.forwardFriction.stiffness)};
  const float gripAsked = glm::length(impulse / GripImpulse(wheel));
  if (gripAsked > 1) impulse /= gripAsked;

  PushTyre(patch, motion, impulse - wheel.impulse);
  wheel.impulse = impulse;
  patch.tread = tread.After(impulse.y);
}

void WheelSolver::PushTyre(const Patch& patch, Motion& motion, Vec2 impulse) {
  motion.Push(patch.sideways.direction * impulse.x, patch.sideways.arm);
  motion.Push(patch.forward.direction * impulse.y, patch.forward.arm);
}

void WheelSolver::Finish(const Patch& patch, const Motion& motion) {
  WheelCollider& wheel = *patch.wheel;
  const Vec3 velocity = motion.VelocityAt(patch.forward.arm);
  wheel.spin = patch.tread / wheel.radius;
  wheel.ground.forwardSlip = patch.tread - glm::dot(velocity, patch.forward.direction);
  wheel.ground.sidewaysSlip = glm::dot(velocity, patch.sideways.direction);
  wheel.ground.gripUsed = glm::length(wheel.impulse / GripImpulse(wheel));
}

void WheelSolver::SpinFreely(WheelCollider& wheel, float airSpeed) {
  constexpr float kDroopSpeed = 1.5f;  // m/s
  wheel.ground = {};
  wheel.impulse = {};
  wheel.compression = MoveTowards(wheel.compression, -wheel.suspensionDistance / 2, kDroopSpeed * kStep);
  wheel.spin = Tread(wheel, airSpeed).After(0) / wheel.radius;
}

}  // namespace qv
