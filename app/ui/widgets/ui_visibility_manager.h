#pragma once

#include "app/ui/animators/widget_animators.h"

namespace qv {

// Beside a canvas group: fades it away while the player drags the camera.
class UIVisibilityManager : public Component {
 public:
  Ref<CanvasGroup> mainCanvasGroup;

 protected:
  NEEDS_WIRING(mainCanvasGroup)
  void OnCreate() override;

 private:
  void OnCameraDrag(bool isPressing);

  Ref<AnimatorCanvasGroupAlpha> cgAnimator;
};

}  // namespace qv
