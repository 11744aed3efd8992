#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

// One goal's row on the HUD. Once reached, it is ticked and sinks to the bottom of its list.
class LevelRequirementsStatus : public Component {
 public:
  Ref<Label> scoreText;
  Ref<Image> scoreIcon;
  Ref<Image> checkImage;
  Color finishedColor{0, 1, 0, 1};

  void SetScoreText(std::string_view text) { scoreText->text = text; }

  void SetFinished() {
    if (std::exchange(isFinished, true)) return;
    checkImage->Owner().SetActive(true);
    checkImage->color = scoreText->color = scoreIcon->color = finishedColor;
    Owner().MoveToLastSibling();
  }

 protected:
  NEEDS_WIRING(scoreText, scoreIcon, checkImage)

 private:
  bool isFinished = false;
};

}  // namespace qv
