/*
 * Plays each kind of UI animation on one box and samples its position, alpha, scale or size at
 * chosen times. The box starts inactive, so a test can add and set up an animator before
 * activation starts it. Callbacks append letters to notes, which turns the order of events into a
 * string to compare.
 */
#include "app/ui/animators/button_scale_animator.h"
#include "app/ui/animators/number_change_animator.h"
#include "app/ui/animators/self_starting_animations.h"
#include "app/ui/animators/ui_animator.h"
#include "app/ui/animators/ui_animator_v2.h"
#include "app/ui/animators/widget_animators.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

class AnimatorsTest : public UiTest {
 protected:
  AnimatorsTest() { element.SetActive(false); }

  void Note(Event<>& event, char letter) {
    event.Subscribe(element, [this, letter] { notes += letter; });
  }

  float X() const { return element.Get<UiRect>()->anchoredPosition.x; }

  float Alpha() const { return element.Get<CanvasGroup>()->alpha; }

  // The resting x of 7 is no animation's start or end, so reading 7 means that the box has not
  // been moved.
  Object& element = AddBox(canvas, {7, 0}, {100, 100});
  std::string notes;
};

TEST_F(AnimatorsTest, KeyframeDelaysWaitForTheGameButMovesDoNot) {
  auto& animator = element.Add<UIAnimator>();
  UIAnimator::Animation& animation = animator.animations.emplace_back();
  // The times are duration, then delay: half a second of movement after one second of waiting.
  const UIAnimator::AnimationProperties delayed{.animate = true, .time = {0.5f, 1}};
  animation.position = {{100, 0, 0}, {200, 0, 0}, delayed};
  animation.alpha = {0.25f, 1, delayed};
  animation.rotation = {{0, 0, 10}, {0, 0, 350}, {.animate = true, .time = {1, 0}}};
  Note(animation.position.OnAnimationEnd, 'p');
  Note(animation.rotation.OnAnimationEnd, 'r');

  Clock::SetScale(0);
  element.SetActive(true);
  // An index without an entry leaves the running animation alone.
  animator.PlayAnimation(5);
  Run(0.5);
  // Halfway from 10 to 350 degrees the short way passes 0; the long way would stand at 180.
  EXPECT_LT(AngleBetween(element.LocalRotation(), Quat()), 1) << "it turns the short way";
  Run(2);
  EXPECT_EQ(X(), 7);
  // Alpha takes its starting value during the delay, while position keeps the box where it is
  // until the delay ends.
  EXPECT_EQ(Alpha(), 0.25f);
  Clock::SetScale(1);
  Run(2);
  EXPECT_EQ(X(), 200);
  EXPECT_EQ(notes, "rp");
}

TEST_F(AnimatorsTest, AnInterruptedTrackJumpsToItsEnd) {
  auto& animator = element.Add<UIAnimatorV2>();
  auto& slide = animator.animations.emplace_back().position;
  slide = {.animate = true, .from = {100, 0, 0}, .to = {200, 0, 0}, .duration = 1, .startDelay = 0.5f};
  slide.applyFromPropertyBeforeStart = false;
  Note(slide.OnAnimationStart, 's');
  Note(slide.OnAnimationEnd, 'e');
  element.SetActive(true);
  Run(0.4);
  EXPECT_EQ(X(), 7);
  Run(0.6);
  // One second in, half of it delay, the slide from 100 to 200 is halfway.
  EXPECT_NEAR(X(), 150, 3);

  animator.PlayAnimation(3);
  EXPECT_THAT(log.TakeWarnings(),
              testing::ElementsAre("[UIAnimatorV2] Box has no animation at index 3 (1 defined); nothing played."));
  animator.PlayAnimation(0);
  Run(1);
  // Playing again ends the running track first, hence the "e" before the second "s".
  EXPECT_EQ(notes, "ses");
  element.SetActive(false);
  EXPECT_EQ(X(), 200);
  EXPECT_EQ(notes, "sese");
}

TEST_F(AnimatorsTest, ACounterStepsAndAlwaysLands) {
  struct Case {
    int from, to;
    size_t shownValues;
    std::string last, beforeLast;
  };

  Label& label = AddLabel(canvas);
  auto& counter = label.Owner().Add<NumberChangeAnimator>();
  // The step is the distance divided by 50, rounded down. 100 gives steps of 2, so 902 comes
  // before 900. 75 gives steps of 1: 60 of them, then a jump from 60 to 75, 61 values in all. 20
  // gives no step and jumps at once. The last case spans more than an int can hold.
  for (const Case& c :
       {Case{1000, 980, 1, "980", ""}, Case{1000, 900, 50, "900", "902"}, Case{0, 10000, 50, "10,000", "9,800"},
        Case{0, 75, 61, "75", "60"}, Case{INT32_MIN, INT32_MAX, 51, "2,147,483,647", "2,147,483,602"}}) {
    label.text.clear();
    std::vector<std::string> shown{""};
    counter.UpdateNumber(label, c.from, c.to, "N0");
    for (int frame = 0; frame < 300; ++frame, Frames()) {
      if (label.text != shown.back()) shown.push_back(label.text);
    }
    EXPECT_EQ(shown.size() - 1, c.shownValues) << c.to;
    EXPECT_EQ(shown.back(), c.last);
    EXPECT_EQ(shown[shown.size() - 2], c.beforeLast);
  }
}

TEST_F(AnimatorsTest, AButtonHiddenByItsOwnClickComesBackAtFullSize) {
  element.Add<ButtonScaleAnimator>();
  element.SetActive(true);
  Touch(Phase::Down, {50, 50});
  Run(0.2);
  EXPECT_EQ(element.LocalScale(), Vec3(0.97f));
  Touch(Phase::Up, {50, 50});
  // Hidden before the button has grown back, so hiding itself must restore the scale.
  element.SetActive(false);
  EXPECT_EQ(element.LocalScale(), Vec3(1));
}

TEST_F(AnimatorsTest, AFadeInTakesThePlaceOfAFadeOut) {
  auto& fader = element.Add<AnimatorCanvasGroupAlpha>();
  fader.controlState = true;
  fader.AnimateOut([this] { notes += 'x'; });
  fader.AnimateIn([this] { notes += 'i'; });
  Run(1);
  EXPECT_TRUE(element.ActiveSelf());
  // The "o" shows that the box is already inactive when the callback runs.
  fader.AnimateOut([this] { notes += element.ActiveSelf() ? 'x' : 'o'; });
  Run(1);
  EXPECT_EQ(notes, "io");
}

TEST_F(AnimatorsTest, ASelfStartingMoveBeginsAfreshWhenShownAndLoopsUntilStopped) {
  auto& move = element.Add<AnimationRectTransformPosition>();
  move.animPrefs = {.loopAnimation = true,
                    .disableBeforeAnimationStart = true,
                    .toPosition = {100, 0, 0},
                    .animationDuration = 1,
                    .animationStartDelay = 1};
  element.SetActive(true);
  Run(0.8);
  element.SetActive(false);
  element.SetActive(true);
  Run(0.8);
  // 1.6 seconds have been played in all, but the one-second delay began again with the second
  // showing.
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(Alpha(), 0);
  Run(2.7);
  EXPECT_NEAR(X(), 50, 10);
  move.StopAllAnimations();
  Run(1.5);
  // Stopping leaves the box at its destination, not halfway where it was.
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(AnimatorsTest, ASizeAnimationPlaysBackwardsOnceAndAtOnce) {
  auto& grow = element.Add<AnimationRectTransformWidthHeight>();
  grow.animPrefs = {.fromSize = {1, 1}, .toSize = {9, 9}, .animationDuration = 0.5f, .animationStartDelay = 5};
  element.SetActive(true);
  grow.ReverseAnimation();
  EXPECT_EQ(element.Get<UiRect>()->sizeDelta, Vec2(9));
  // Long enough for the 5-second delay and the forward run to have finished, had they still been
  // pending; that would have left the size at 9.
  Run(7);
  EXPECT_EQ(element.Get<UiRect>()->sizeDelta, Vec2(1));
}

}  // namespace
}  // namespace qv
