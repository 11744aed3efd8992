/*
 * Plays the animated tracks of one animation, each through a routine that waits and then starts
 * the channel's tween. The routines and end events hold only a channel, and look up the animation
 * by currentAnimation when they run.
 */
#include "app/ui/animators/ui_animator.h"

namespace qv::VELMORAX {

void UIAnimator::PlayAnimation(int animationIndex) {
  const Animation* animation = GetAnimation(animationIndex);
  if (!animation || !Owner().ActiveInHierarchy()) return;
  currentAnimation = animationIndex;
  for (Channel channel : kChannels) {
    VisitTrack(*animation, channel, [&](const auto& track) {
      const AnimationProperties& how = track.animationProperties;
      if (!how.animate) return;
      // Alpha is set before the wait, so an element fading in from 0 isn't visible during its
      // delay; other channels keep their value until the tween starts.
      if (channel == Channel::Alpha && how.applyFromPropertyBeforeStart) SetChannel(Owner(), channel, track.from);
      StartRoutine(PlayAfter(how.time.startDelay, channel));
    });
  }
}

// Points into the vector, so the result may not survive a change of its size; null for an index
// out of range.
UIAnimator::Animation* UIAnimator::GetAnimation(int animationIndex) {
  return animationIndex >= 0 && animationIndex < std::ssize(animations) ? &animations[animationIndex] : nullptr;
}

void UIAnimator::OnEnable() {
  if (properties.animateOnEnable) PlayAnimation(properties.onEnableAnimationIndex);
}

// Plays the track of whichever animation is current by then.
Routine UIAnimator::PlayAfter(float delay, Channel channel) {
  if (delay > 0) co_await Seconds(delay);
  Tween& tween = tweens[size_t(channel)];
  tween.Stop();
  VisitTrack(animations.at(currentAnimation), channel, [&](const auto& track) {
    SetChannel(Owner(), channel, track.from);
    tween = TweenChannel(Owner(), channel, track.from, track.to, track.animationProperties.time.duration);
    tween.With(track.animationProperties.easeType).InRealTime();
  });
  tween.OnComplete(*this, [this, channel] {
    VisitTrack(animations.at(currentAnimation), channel, [](const auto& track) { track.OnAnimationEnd.Raise(); });
  });
}

}  // namespace qv::VELMORAX
