/*
 * Fades elements over time through SetAlpha, while colours and positions change at once and their
 * callbacks run before the call returns.
 */
#include "app/ui/animators/widget_animators.h"

#include "app/ui/animators/channel.h"

namespace qv {

void Fader::AnimateIn(std::function<void()> callback) {
  if (SwitchesItsObject()) Owner().SetActive(true);
  AnimateView(invisibleAlpha, visibleAplha, animationDuration, std::move(callback));
}

void Fader::AnimateOut(std::function<void()> callback) {
  AnimateView(visibleAplha, invisibleAlpha, animationDuration, [this, callback = std::move(callback)] {
    // The object goes off first, so a callback may switch it on again.
    if (SwitchesItsObject()) Owner().SetActive(false);
    if (callback) callback();
  });
}

void Fader::AnimateView(float fromAlpha, float toAlpha, float duration, std::function<void()> callback) {
  // The old fade is stopped, not completed, so a fade-out that is cut short can't switch the
  // object off during the new fade.
  alphaTween.Stop();
  // Starts from fromAlpha wherever the last fade was: by default, fading out at 0.4 goes to 1
  // first.
  SetAlpha(fromAlpha);
  alphaTween = Tweens::Between(*this, fromAlpha, toAlpha, duration, [this](float alpha) { SetAlpha(alpha); });
  alphaTween.With(Ease::InOutCubic).InRealTime().OnComplete(*this, std::move(callback));
}

void ImageColorAnimator::ChangeColorTo(Color color, float, const std::function<void()>& callback) {
  Owner().GetOrAdd<Image>().color = color;
  if (callback) callback();
}

void PositionAnimator::AnimateIn(const std::function<void()>& callback) {
  Owner().SetActive(true);
  AnimateView(outPosition, inPosition, 0, callback);
}

void PositionAnimator::AnimateOut(const std::function<void()>& callback) {
  // Passes no callback, so the caller's runs only below, after any switching off.
  ResetToOutPosition();
  if (disableAfterCloseAnimation) Owner().SetActive(false);
  if (callback) callback();
}

void PositionAnimator::AnimateView(Vec3, Vec3 toPos, float, const std::function<void()>& callback) {
  SetChannel(Owner(), Channel::Position, toPos);
  if (callback) callback();
}

}  // namespace qv
