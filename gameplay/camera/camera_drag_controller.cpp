/*
 * Turns drag callbacks into one pressed state, and raises onDragEvent when that state changes.
 * While controlUIVisibility is on, the state also drives the alpha of the canvas group: it falls
 * once a drag has used up the waiting time, and rises again after the drag.
 */
#include "gameplay/camera/camera_drag_controller.h"

#include "engine/core/service.h"
#include "engine/ui/canvas.h"

namespace qv {

CameraDragController* CameraDragController::Instance() {
  return instance ? instance.Get() : &Service<CameraDragController>();
}

void CameraDragController::OnDrag(const Pointer&) { SetPressing(true); }

void CameraDragController::OnDragEnd(const Pointer&) { SetPressing(false); }

void CameraDragController::OnCreate() { instance = this; }

void CameraDragController::OnUpdate() {
  if (!controlUIVisibility) return;
  if (!isPressing) {
    FadeTowards(1);
    // The wait refills as fast as it drains, so a drag that follows soon after another fades the
    // interface earlier.
    if (waitingTime < waitTimeForVisibilityChange) waitingTime += Clock::kStep;
  } else if (waitingTime > 0) {
    waitingTime -= Clock::kStep;
  } else {
    FadeTowards(0);
  }
}

// Ends a drag cut short by disabling, so listeners still get their false.
void CameraDragController::OnDisable() { SetPressing(false); }

void CameraDragController::SetPressing(bool pressing) {
  if (std::exchange(isPressing, pressing) != pressing) onDragEvent.Raise(pressing);
}

void CameraDragController::FadeTowards(float alpha) {
  mainCanvasGroup->alpha = Lerp(mainCanvasGroup->alpha, alpha, Clock::kStep * visibilityChangeSpeed);
}

}  // namespace qv
