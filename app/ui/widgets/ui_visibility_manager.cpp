/*
 * Passes camera drags on to an alpha animator, which OnCreate obtains before it subscribes because
 * the handler uses it.
 */
#include "app/ui/widgets/ui_visibility_manager.h"

#include "gameplay/camera/camera_drag_controller.h"

namespace qv {

void UIVisibilityManager::OnCameraDrag(bool isPressing) {
  // Starts from the present alpha, so a drag released halfway through the fade does not jump.
  cgAnimator->AnimateView(mainCanvasGroup->alpha, isPressing ? 0 : 1, 0.5f);
}

void UIVisibilityManager::OnCreate() {
  cgAnimator = Owner().GetOrAdd<AnimatorCanvasGroupAlpha>();
  CameraDragController::onDragEvent.Subscribe(*this, [this](bool isPressing) { OnCameraDrag(isPressing); });
}

}  // namespace qv
