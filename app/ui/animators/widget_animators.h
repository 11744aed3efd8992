#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "packages/tween/tween.h"

// Animators that change their own element when told to.
namespace qv {

// Fades an element in and out, in real time.
class Fader : public Component {
 public:
  float visibleAplha = 1;
  float invisibleAlpha = 0;
  float animationDuration = 0.3f;

  void AnimateIn(std::function<void()> callback = {});
  void AnimateOut(std::function<void()> callback = {});
  void AnimateView(float fromAlpha, float toAlpha, float duration, std::function<void()> callback = {});

 protected:
  virtual void SetAlpha(float alpha) = 0;
  virtual bool SwitchesItsObject() const = 0;  // on before fading in, off after fading out

  Tween alphaTween;
};

// Fades its image.
class FadeAnimator : public Fader {
 protected:
  void OnDisable() override { alphaTween.Stop(); }

  void SetAlpha(float alpha) override { Owner().GetOrAdd<Image>().color.a = alpha; }

  bool SwitchesItsObject() const override { return true; }
};

// Fades its canvas group.
class AnimatorCanvasGroupAlpha : public Fader {
 public:
  bool controlState = false;

 protected:
  void SetAlpha(float alpha) override { Owner().GetOrAdd<CanvasGroup>().alpha = alpha; }

  bool SwitchesItsObject() const override { return controlState; }
};

// Recolours its image, at once whatever the duration.
class ImageColorAnimator : public Component {
 public:
  void ChangeColorTo(Color color, float duration = 0, const std::function<void()>& callback = {});
};

// Puts its element in one of two places, at once whatever the duration.
class PositionAnimator : public Component {
 public:
  Vec3 outPosition;
  Vec3 inPosition;
  bool disableAfterCloseAnimation = true;

  void ResetToOutPosition() { AnimateView(inPosition, outPosition, 0); }

  void AnimateIn(const std::function<void()>& callback = {});
  void AnimateOut(const std::function<void()>& callback = {});

  void AnimateIn(float /*duration*/) { AnimateIn(); }

  void AnimateOut(float /*duration*/) { AnimateOut(); }

  void AnimateView(Vec3 fromPos, Vec3 toPos, float duration, const std::function<void()>& callback = {});
};

}  // namespace qv
