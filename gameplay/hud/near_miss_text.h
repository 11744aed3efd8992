#pragma once

#include "engine/scene/object.h"
#include "packages/tween/tween.h"

namespace qv {

class Label;

// The points of a near miss, and the combo they crown, which rise from beside the car that was passed and vanish.
class NearMissText : public Component {
 public:
  Vec2 inPosition{0};  // anchored, where the car that was passed cannot be seen
  Vec2 outPosition{0};
  float animDuration = 0.8f;  // real seconds
  Ease easeType = Ease::OutCubic;
  Ref<Label> scoreText;
  Ref<Object> comboView;  // shown from a combo of two
  Ref<Label> comboText;

  // From `place`, anchored, it moves as far as from inPosition to outPosition.
  void ShowScore(int score, int combo, Vec2 place);

 protected:
  NEEDS_WIRING(scoreText, comboView, comboText)

 private:
  Tween moveTween;
};

}  // namespace qv
