#pragma once

#include <string>

#include "engine/scene/object.h"

namespace qv {

class Label;

// Where the middle joint of a limb goes for its end to come as near `target` as it can. It bends towards `pole`.
Vec3 MiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 pole);

// Animates a seated driver: the hands ride on the steering wheel, the right one works the gear lever whenever the gear
// display changes, and the body leans into the turn.
class DriverAvatar : public Component {
 public:
  // Both bones are children of this object and point along their own z. The upper one stands at the shoulder.
  struct Arm {
    Ref<Object> upper;
    Ref<Object> lower;
    Ref<Object> grip;  // on the steering wheel
  };

  Arm left, right;
  float upperArmLength = 0.3f;  // m
  float forearmLength = 0.33f;  // to the middle of the fist
  Ref<Object> bodyJoint;
  Ref<Object> gearLever;
  Ref<Object> gearKnob;
  Ref<Label> gearText;     // optional
  float shiftTime = 0.7f;  // s that the hand is away from the wheel

 protected:
  NEEDS_WIRING(left.upper, left.lower, left.grip, right.upper, right.lower, right.grip, bodyJoint, gearLever, gearKnob)

  void OnLateUpdate() override;

 private:
  void WatchGear();
  Vec3 PlaceOf(const Object& object) const;
  void Reach(const Arm& arm, Vec3 target, float side) const;

  std::string shownGear;
  float shiftProgress = 1;  // 0 to 1
  float leverPitch = 9;     // degrees; each shift throws it the other way
};

}  // namespace qv
