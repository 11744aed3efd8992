#pragma once

#include "engine/scene/object.h"

namespace qv {

// Turns its object steadily about one of its own axes.
class Rotator : public Component {
 public:
  float speed;  // degrees a second

 protected:
  Rotator(Vec3 axis, float speed) : speed(speed), axis(axis) {}

  void OnUpdate() override { Owner().Rotate(AngleAxis(speed * Clock::Delta(), axis)); }

 private:
  Vec3 axis;
};

class CraneRotate : public Rotator {
 public:
  explicit CraneRotate(float speed = 0) : Rotator(kUp, speed) {}
};

class SkyRotate : public Rotator {
 public:
  explicit SkyRotate(float speed = 0) : Rotator(kForward, speed) {}
};

class WindRotate : public Rotator {
 public:
  WindRotate() : Rotator(kRight, 200) {}
};

}  // namespace qv
