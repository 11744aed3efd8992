/*
 * Runs the fades and moves. Each play drops whatever was pending and does nothing more on an
 * inactive element. A rect animation waits in a routine, then starts a tween whose completion may
 * play the next round or switch the element off.
 */
#include "app/ui/animators/self_starting_animations.h"

#include "engine/ui/canvas.h"

namespace qv {

void AnimationCanvasGroupAlpha::AnimateView() {
  tween.Stop();
  if (!Owner().ActiveInHierarchy()) return;
  SetChannel(Owner(), Channel::Alpha, animPrefs.fromAlpha);
  tween = TweenChannel(Owner(), Channel::Alpha, animPrefs.fromAlpha, animPrefs.toAlpha, animPrefs.animationDuration);
  tween.With(animPrefs.easeType).InRealTime().OnComplete(*this, [this] {
    if (animPrefs.disableAfterAnimationEnd) Owner().SetActive(false);
  });
}

void AnimationCanvasGroupAlpha::OnEnable() {
  if (animPrefs.animateOnEnable) AnimateView();
}

void RectAnimation::StopAllAnimations() {
  delayRoutine.Stop();
  // Completing runs the callback set in Move, and this flag keeps a looping animation from
  // starting again there; its end hook still runs.
  stopping = true;
  tween.Complete();
  stopping = false;
}

void RectAnimation::Play(const Plan& plan) {
  tween.Stop();
  delayRoutine.Stop();
  if (!Owner().ActiveInHierarchy()) return;
  if (plan.hiddenUntilStart) SetShown(false);
  delayRoutine = StartRoutine(Move(plan));
}

void RectAnimation::OnEnable() {
  if (Planned().onEnable) AnimateView();
}

// Takes the plan by value, since the routine can resume after the caller's plan is gone.
Routine RectAnimation::Move(Plan plan) {
  if (plan.startDelay > 0) co_await Seconds(plan.startDelay);
  // Needed after a hidden wait, but done for every move: the alpha becomes 1 even if nothing was
  // hidden.
  SetShown(true);
  OnMoveBegins();
  SetChannel(Owner(), plan.channel, plan.from);
  tween = TweenChannel(Owner(), plan.channel, plan.from, plan.to, plan.duration);
  tween.With(plan.easeType).InRealTime().OnComplete(*this, [this, plan] {
    OnMoveEnds();
    if (plan.loops) {
      // Plans afresh, so the next round waits the start delay again.
      if (!stopping) AnimateView();
    } else if (plan.disableAtEnd) {
      Owner().SetActive(false);
    }
  });
}

void RectAnimation::SetShown(bool shown) {
  CanvasGroup& canvasGroup = Owner().GetOrAdd<CanvasGroup>();
  canvasGroup.alpha = shown ? 1 : 0;
  canvasGroup.interactable = shown;
}

RectAnimation::Plan AnimationRectTransformPosition::Planned() const {
  Plan plan = PlanOf(animPrefs, Channel::Position, animPrefs.fromPosition, animPrefs.toPosition);
  plan.disableAtEnd = animPrefs.disableAfterAnimationEnd;
  return plan;
}

void AnimationRectTransformPosition::SoundAt(PlayTime time) {
  if (soundProps.playSound && soundProps.whenToPlaySound == time) StartRoutine(PlaySoundAfterDelay());
}

Routine AnimationRectTransformPosition::PlaySoundAfterDelay() {
  if (soundProps.soundStartDelay != 0) co_await Seconds(soundProps.soundStartDelay);
  AudioManager::Play(soundProps.soundType);
}

void AnimationRectTransformWidthHeight::ReverseAnimation() {
  Plan plan = Planned();
  std::swap(plan.from, plan.to);
  plan.startDelay = 0;
  // A loop restarts through AnimateView, which would play the next round forwards.
  plan.loops = false;
  Play(plan);
}

}  // namespace qv
