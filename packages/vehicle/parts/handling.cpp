/*
 * Holds the constant presets and looks them up by number. The tyres, the ESP and the slides all
 * take their figures from the one that is found.
 */
#include "packages/vehicle/parts/handling.h"

#include "packages/vehicle/vehicle_scene.h"

namespace qv::car_parts {
namespace {

// With no power slide, SlidingStiffness falls back on the handbrake's angle: 1.2 / tan 54° is
// about 0.87 for a car whose grip is 1.
constexpr Handling kStreet{.drivingGrip = 1.15f,
                           .brakingGrip = 1.4f,
                           .sidewaysGrip = 1.5f,
                           .cornering = 1.2f,
                           .tyreLag = 0.12f,
                           .yawControl = 8,
                           .wheelspin = 1.2f,
                           .powerSlide = 0,
                           .handbrakeSlide = 54};

// Here the power slide sets that stiffness, 1.05 / tan 36° or about 1.45, and the handbrake's
// angle plays no part in it.
constexpr Handling kDrift{.drivingGrip = 1.15f,
                          .brakingGrip = 1.3f,
                          .sidewaysGrip = 1.4f,
                          .cornering = 1.05f,
                          .tyreLag = 0.16f,
                          .yawControl = 8,
                          .wheelspin = 2.5f,
                          .powerSlide = 36,
                          .handbrakeSlide = 58};

// Far more grip than any real tyre has: a gap in traffic must be reachable at 300 km/h.
constexpr Handling kHighway{.drivingGrip = 1.2f,
                            .brakingGrip = 1.5f,
                            .sidewaysGrip = 2.6f,
                            .cornering = 1.4f,
                            .tyreLag = 0.08f,
                            .yawControl = 12,
                            .wheelspin = 1.1f,
                            .powerSlide = 0,
                            .handbrakeSlide = 14};

}  // namespace

// The presets last as long as the program, so the pointer may be kept and must not be deleted.
// Test it for null before use.
const Handling* Handling::Find(int behaviorIndex) {
  switch (behaviorIndex) {
    case Behavior::Street: return &kStreet;
    case Behavior::Drift: return &kDrift;
    case Behavior::Highway: return &kHighway;
    default: return nullptr;
  }
}

}  // namespace qv::car_parts
