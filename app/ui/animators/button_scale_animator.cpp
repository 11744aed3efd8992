/*
 * Starts a real-time scale tween, resetting the scale first because completing the previous one
 * jumps to its end.
 */
#include "app/ui/animators/button_scale_animator.h"

namespace qv::VELMORAX::UISystem {

void ButtonScaleAnimator::AnimateButton(Vec3 fromScale, Vec3 toScale) {
  scaleTween.Complete();
  Owner().SetLocalScale(fromScale);
  scaleTween = Tweens::Scale(Owner(), toScale, animationDuration).With(easeType).InRealTime();
}

}  // namespace qv::VELMORAX::UISystem
