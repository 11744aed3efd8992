#pragma once

#include "engine/scene/object.h"
#include "packages/tween/tween.h"

namespace qv {

class Label;

// The points of a near miss, which slide away and vanish.
class NearMissText : public Component {
 public:
  Vec2 inPosition{0};
  Vec2 outPosition{0};
  float animDuration = 0.8f;  // real seconds
  Ease easeType = Ease::OutCubic;
  Ref<Label> scoreText;

  void ShowScore(int score);

 protected:
  NEEDS_WIRING(scoreText)

 private:
  Tween moveTween;
};

}  // namespace qv
