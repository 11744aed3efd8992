#include "app/ui/widgets/ui_visibility_manager.h"

namespace qv {

void UIVisibilityManager::OnCameraDrag(bool isPressing) {
  cgAnimator->AnimateView(mainCanvasGroup->alpha, isPressing ? 0 : 1, 0.5f);
}

void UIVisibilityManager::OnCreate() { cgAnimator = Owner().GetOrAdd<AnimatorCanvasGroupAlpha>(); }

}  // namespace qv
