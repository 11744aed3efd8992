/*
 * Poses the driver's arms, body and gear lever anew on each late update. The gear display is read
 * first, then the lever is set, then both arms are solved, and last the body leans. One number,
 * shiftProgress, times both the lever's throw and the right hand's trip to the knob, so the two
 * stay in step. Hand targets are taken in the owner's frame, where the shoulders lie too.
 */
#include "packages/avatar/driver_avatar.h"

#include "engine/core/clock.h"
#include "engine/ui/label.h"

namespace qv {
namespace {

constexpr float kLeanPerMetre = 14;  // degrees, by how much higher one hand is than the other

}  // namespace

Vec3 MiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 pole) {
  const Vec3 along = NormalizedOrZero(target - root);
  const float span = std::clamp(glm::distance(root, target), 1e-3f, upperLength + lowerLength);
  // Law of cosines: how far along the line the joint lies. With lengths 0.3 and 0.33 and a span of
  // 0.5 it is 0.231, and the joint stands 0.191 aside. The clamp keeps the square root below from
  // a negative number when the target is very near.
  const float ahead = std::clamp((span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span),
                                 -upperLength, upperLength);
  const Vec3 aside = NormalizedOrZero(pole - along * glm::dot(pole, along));
  return root + along * ahead + aside * std::sqrt(upperLength * upperLength - ahead * ahead);
}

void DriverAvatar::OnLateUpdate() {
  WatchGear();
  const float thrown = SmoothStep(0.35f, 0.6f, shiftProgress);
  gearLever->SetLocalRotation(Euler(Lerp(-leverPitch, leverPitch, thrown), 0, 0));

  const Vec3 leftGrip = PlaceOf(*left.grip), rightGrip = PlaceOf(*right.grip);
  // Rises to 1 by 0.35, holds while the lever is thrown, and is back at 0 when progress reaches 1.
  // With a shiftTime of 0.7 s the hand arrives after 0.245 s and lets go at 0.42 s.
  const float onLever = SmoothStep(0, 0.35f, shiftProgress) - SmoothStep(0.6f, 1, shiftProgress);
  Reach(left, leftGrip, -1);
  Reach(right, Lerp(rightGrip, PlaceOf(*gearKnob), onLever), 1);
  bodyJoint->SetLocalRotation(Euler(0, 0, (rightGrip.y - leftGrip.y) * kLeanPerMetre));
}

void DriverAvatar::WatchGear() {
  shiftProgress = std::min(shiftProgress + Clock::Delta() / shiftTime, 1.f);
  if (!gearText || gearText->text == shownGear) return;
  // The first reading is only remembered, and a change in the middle of a shift starts no second
  // one.
  if (!shownGear.empty() && shiftProgress == 1) {
    shiftProgress = 0;
    // Flipped as progress restarts, so the lever sets out from the pitch at which the last shift
    // left it.
    leverPitch = -leverPitch;
  }
  shownGear = gearText->text;
}

// In doubles, or the hands would tremble far from the origin.
Vec3 DriverAvatar::PlaceOf(const Object& object) const {
  return glm::inverse(Owner().Rotation()) * Vec3(object.PrecisePosition() - Owner().PrecisePosition());
}

void DriverAvatar::Reach(const Arm& arm, Vec3 target, float side) const {
  const Vec3 shoulder = arm.upper->LocalPosition();
  const Vec3 elbow = MiddleJoint(shoulder, target, upperArmLength, forearmLength, {0.6f * side, -1, -0.2f});
  arm.upper->SetLocalRotation(LookRotation(elbow - shoulder));
  arm.lower->SetLocalPosition(elbow);
  arm.lower->SetLocalRotation(LookRotation(target - elbow));
}

}  // namespace qv
