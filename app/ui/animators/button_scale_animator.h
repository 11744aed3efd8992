/*
 * Shrinks a button while it is pressed and grows it back on release. Both tweens start from the
 * scale it has at that moment, so a quick tap turns round partway.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "packages/tween/tween.h"

namespace qv {
namespace VELMORAX::UISystem {

// Makes a button give way under the finger.
class ButtonScaleAnimator : public Component, public PointerListener {
 public:
  Vec3 defaultScale{1};
  Vec3 clickedScale{0.97f};
  float animationDuration = 0.1f;
  Ease easeType = Ease::OutCubic;

  void AnimateButton(Vec3 fromScale, Vec3 toScale);

  void OnPointerDown(const Pointer&) override { AnimateButton(Owner().LocalScale(), clickedScale); }

  void OnPointerUp(const Pointer&) override { AnimateButton(Owner().LocalScale(), defaultScale); }

 protected:
  // Completed, not just stopped, so the scale ends on the tween's target.
  void OnDisable() override { scaleTween.Complete(); }

 private:
  Tween scaleTween;
};

}  // namespace VELMORAX::UISystem

using VELMORAX::UISystem::ButtonScaleAnimator;

}  // namespace qv
