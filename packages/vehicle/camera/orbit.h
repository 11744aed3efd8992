#pragma once

#include "engine/core/math.h"

namespace qv {

// How far the player has dragged the view round, in degrees: x is yaw and y is pitch.
class Orbit {
 public:
  bool resetsItself = true;  // a while after the last drag

  Vec2 Angles() const { return angles; }

  // By this share of the screen's height.
  void Drag(Vec2 movement);
  void Advance(float seconds);

  void Reset() { angles = wanted = {}; }

 private:
  Vec2 angles{0};
  Vec2 wanted{0};
  float idleTime = 0;
};

}  // namespace qv
