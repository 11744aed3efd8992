#pragma once

#include <optional>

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

  // It starts whole within its parent, centred as near to `over` (in window pixels) as that allows, or at inPosition
  // without it, and moves as far as from inPosition to outPosition.
  void ShowScore(int score, int combo, std::optional<Vec2> over);

 protected:
  NEEDS_WIRING(scoreText, comboView, comboText)

 private:
  Vec2 PlaceNear(Vec2 over) const;

  Tween moveTween;
};

}  // namespace qv
