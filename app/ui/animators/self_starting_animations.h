/*
 * Plays fades and moves set up as preferences on an element. RectAnimation does the timing: a
 * subclass turns its preferences into a Plan, and Play carries it out on one channel. Hooks around
 * the move let a subclass add effects such as sound. Disabling the element cancels a pending delay
 * and completes a running move; the alpha fade isn't ended that way.
 */
#pragma once

#include "app/audio_manager.h"
#include "app/ui/animators/channel.h"

// Animations that play whenever their element is shown, in real time.
namespace qv {

// Fades its canvas group.
class AnimationCanvasGroupAlpha : public Component {
 public:
  struct AnimationPreferences {
    bool animateOnEnable = true;
    bool disableAfterAnimationEnd = false;
    float fromAlpha = 0;
    float toAlpha = 1;
    Ease easeType = Ease::Linear;
    float animationDuration = 0;
  };

  AnimationPreferences animPrefs;

  void AnimateView();

  // Jumps to toAlpha and still runs the completion, so disableAfterAnimationEnd applies here too.
  void StopAllAnimations() { tween.Complete(); }

 protected:
  void OnEnable() override;

 private:
  Tween tween;
};

// Waits in game time, unseen if it likes, then moves one channel of its element, once or over and over.
class RectAnimation : public Component {
 public:
  void AnimateView() { Play(Planned()); }

  void StopAllAnimations();  // what is moving jumps to its end

 protected:
  // One play's settings, copied when it starts, so changing the preferences affects the next play
  // and not the one under way.
  struct Plan {
    Channel channel;
    ChannelValue from, to;
    Ease easeType;
    float duration, startDelay;
    bool onEnable, hiddenUntilStart, loops;
    bool disableAtEnd = false;
  };

  // The values are matched to Plan by position, so keep the order: the three flags at the end
  // would swap without an error.
  static Plan PlanOf(const auto& prefs, Channel channel, ChannelValue from, ChannelValue to) {
    return {channel,
            from,
            to,
            prefs.easeType,
            prefs.animationDuration,
            prefs.animationStartDelay,
            prefs.animateOnEnable,
            prefs.disableBeforeAnimationStart,
            prefs.loopAnimation};
  }

  virtual Plan Planned() const = 0;

  // Called after the delay, just before the start value is set, and again in each loop.
  virtual void OnMoveBegins() {}

  // Also called when StopAllAnimations cuts a move short, and before any restart or switching off.
  virtual void OnMoveEnds() {}

  void Play(const Plan& plan);
  void OnEnable() override;

  void OnDisable() override { StopAllAnimations(); }

 private:
  Routine Move(Plan plan);
  void SetShown(bool shown);

  Tween tween;
  RoutineHandle delayRoutine;
  bool stopping = false;
};

class AnimationRectTransformPosition : public RectAnimation {
 public:
  struct AnimationPreferences {
    bool loopAnimation = false;
    bool animateOnEnable = true;
    // Hides by alpha; the object stays active while it waits.
    bool disableBeforeAnimationStart = false;
    bool disableAfterAnimationEnd = false;
    Vec3 fromPosition;
    Vec3 toPosition;
    Ease easeType = Ease::Linear;
    float animationDuration = 0;
    float animationStartDelay = 0;
  };

  // BeforeAnimation means the start of the move, not of the wait: with an animationStartDelay of 2
  // and a soundStartDelay of 1, the sound comes 3 game seconds after the play began.
  enum class PlayTime { BeforeAnimation, AfterAnimation };

  struct SoundProps {
    bool playSound = false;
    SoundType soundType = SoundType::PointerClick;
    PlayTime whenToPlaySound = PlayTime::BeforeAnimation;
    float soundStartDelay = 0;  // game seconds
  };

  AnimationPreferences animPrefs;
  SoundProps soundProps;

 protected:
  Plan Planned() const override;

  void OnMoveBegins() override { SoundAt(PlayTime::BeforeAnimation); }

  void OnMoveEnds() override { SoundAt(PlayTime::AfterAnimation); }

 private:
  void SoundAt(PlayTime time);
  Routine PlaySoundAfterDelay();
};

class AnimationRectTransformRotation : public RectAnimation {
 public:
  struct AnimationPreferences {
    bool disableBeforeAnimationStart = false;
    bool animateOnEnable = true;
    bool loopAnimation = false;
    // A turn from 0 to 270 goes back 90 degrees, and one from 0 to 360 doesn't move at all.
    Vec3 fromRotation;
    Vec3 toRotation;  // reached the short way round
    Ease easeType = Ease::Linear;
    float animationDuration = 0;
    float animationStartDelay = 0;
  };

  AnimationPreferences animPrefs;

 protected:
  Plan Planned() const override {
    return PlanOf(animPrefs, Channel::Rotation, animPrefs.fromRotation, animPrefs.toRotation);
  }
};

class AnimationRectTransformWidthHeight : public RectAnimation {
 public:
  struct AnimationPreferences {
    bool loopAnimation = false;
    bool animateOnEnable = true;
    bool disableBeforeAnimationStart = false;
    Vec2 fromSize;
    Vec2 toSize;
    Ease easeType = Ease::Linear;
    float animationDuration = 0;
    float animationStartDelay = 0;
  };

  AnimationPreferences animPrefs;

  void ReverseAnimation();  // once, and without the delay

 protected:
  Plan Planned() const override { return PlanOf(animPrefs, Channel::Size, animPrefs.fromSize, animPrefs.toSize); }
};

}  // namespace qv
