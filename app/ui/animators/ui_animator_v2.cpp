/*
 * Plays the animated tracks of one animation together, with the delay held by each tween.
 * Callbacks find their track through currentAnimation when they fire, so that index is set before
 * any track starts. Disabling completes the tweens that remain.
 */
#include "app/ui/animators/ui_animator_v2.h"

#include "engine/core/log.h"

namespace qv {

void UIAnimatorV2::StartTrack(Channel channel, const auto& track) {
  Tween& tween = tweens[size_t(channel)];
  tween.Complete();
  // Shows the start value during the delay; otherwise the element keeps its look until OnStart
  // sets it.
  if (track.applyFromPropertyBeforeStart) SetChannel(Owner(), channel, track.from);
  tween = TweenChannel(Owner(), channel, track.from, track.to, track.duration, Turning::EveryDegree);
  tween.With(track.easeType).After(track.startDelay).InRealTime(ignoreTimeScale);
  tween.OnStart(*this, [this, channel, from = track.from] {
    SetChannel(Owner(), channel, from);
    VisitCurrent(channel, [](const auto& current) { current.OnAnimationStart.Raise(); });
  });
  tween.OnComplete(
      *this, [this, channel] { VisitCurrent(channel, [](const auto& current) { current.OnAnimationEnd.Raise(); }); });
}

void UIAnimatorV2::PlayAnimation(int animationIndex) {
  if (!Owner().ActiveInHierarchy()) return;
  if (animationIndex < 0 || animationIndex >= std::ssize(animations)) {
    Log::Warning("[UIAnimatorV2] {} has no animation at index {} ({} defined); nothing played.", Owner().name,
                 animationIndex, animations.size());
    return;
  }
  currentAnimation = animationIndex;
  for (Channel channel : kChannels) {
    VisitTrack(animations[animationIndex], channel, [&](const auto& track) {
      // A track that isn't animated leaves a tween already running on its channel alone.
      if (track.animate) StartTrack(channel, track);
    });
  }
}

void UIAnimatorV2::OnEnable() {
  if (animateOnEnable) PlayAnimation(onEnableAnimationIndex);
}

void UIAnimatorV2::OnDisable() {
  for (Tween& tween : tweens) tween.Complete();
}

}  // namespace qv
