/*
 * Runs tweens on fields and objects frame by frame and compares the values at chosen moments. Move
 * makes a linear tween, so that a value can be foretold from the time passed. Note appends a
 * letter for each callback, and the resulting string shows both their order and their number.
 */
#include "packages/tween/tween.h"

#include "tests/support/engine_test.h"

namespace qv {
namespace {

class TweenTest : public EngineTest, public Trackable {
 protected:
  Tween Move(float& field, float to, float seconds) {
    return Tweens::Field(*this, field, to, seconds).With(Ease::Linear);
  }

  std::function<void()> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  float x = 0, y = 0;
  std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromNoughtToOneWithoutAJump) {
  // Linear has to stay the last of the eases, or those after it would go untested.
  for (int index = 0; index <= int(Ease::Linear); ++index) {
    const auto at = [&](int step) { return Eased(Ease(index), float(step) / 1000); };
    EXPECT_EQ(at(0), 0) << index;
    EXPECT_EQ(at(1000), 1) << index;
    for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05f) << index << " at " << step;
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
  // The first half is 4t³, and 4 × 0.25³ is 0.0625.
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ItReadsItsStartAfterTheDelayAndLandsExactly) {
  Move(x, 0.3f, 1).After(1).OnStart(*this, Note('s')).OnComplete(*this, Note('e'));
  Run(0.9);
  // Set during the delay, so the tween must run from 10.3 and not from 0; halfway, at 1.5 seconds,
  // it is at 5.3.
  x = 10.3f;
  EXPECT_EQ(notes, "");
  Run(0.6);
  EXPECT_NEAR(x, 5.3f, 0.2f);
  Run(2);
  EXPECT_EQ(x, 0.3f);
  EXPECT_EQ(notes, "se");
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameIsPaused) {
  Clock::SetScale(0);
  Move(x, 1, 0.5f);
  Move(y, 1, 0.5f).InRealTime();
  Run(1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);
}

TEST_F(TweenTest, StoppingOwesNothingAndCompletingPaysOnce) {
  Tween stopped = Move(x, 1, 1).OnComplete(*this, Note('x'));
  Tween completed = Move(y, 1, 1).After(5).OnStart(*this, Note('s')).OnComplete(*this, Note('e'));
  Run(0.5);
  stopped.Stop();
  // After Stop this must neither move x to its end nor call the handler.
  stopped.Complete();
  // Completed while still in its delay, it owes both callbacks, start before end.
  completed.Complete();
  completed.Complete();
  // Outlasts the 5 + 1 seconds that the tween would have taken, so a second completion would show.
  Run(7);
  EXPECT_NEAR(x, 0.5f, 0.02f);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(notes, "se");
}

TEST_F(TweenTest, ItEndsWithItsTargetAndSurvivesItsCallbacks) {
  Object& doomed = Build([](Object&) {});
  const Tween orphan = Tweens::Scale(doomed, Vec3(2), 1).OnComplete(*this, Note('x'));
  Move(x, 1, 0.1f).OnComplete(*this, [&] {
    doomed.Destroy();
    // So many tweens started from inside a callback are likely to make the storage grow while it
    // is being walked through.
    for (int i = 0; i < 100; ++i) Move(y, 1, 0.1f);
    throw std::runtime_error("oops");
  });
  Run(2);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_EQ(notes, "");
  EXPECT_EQ(y, 1);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderOnEveryLap) {
  // A lap lasts 3 seconds: b at 0.5, a at 1, m at 1.5, then c at 3. The pause ends at 2, so x is
  // halfway back to 0 at 2.5.
  Sequence(*this)
      .Then(Move(x, 10, 1).OnComplete(*this, Note('a')))
      .Alongside(Move(y, 4, 0.5f).OnComplete(*this, Note('b')))
      .Pause(1)
      .Then(Move(x, 0, 1).OnComplete(*this, Note('c')))
      .At(1.5f, Note('m'))
      .Looped(2)
      .OnComplete(*this, Note('!'));
  Run(1.7);
  EXPECT_EQ(x, 10);
  Run(0.8);
  EXPECT_NEAR(x, 5, 0.2f);
  Run(4);
  EXPECT_EQ(notes, "bamcbamc!");
  EXPECT_EQ(x, 0);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndSettlesWhereItBegan) {
  Object& object = Build([](Object& root) { root.SetLocalScale(Vec3(2)); });
  const Tween punch = Tweens::PunchScale(object, Vec3(1), 0.5f);
  float least = 2, most = 2;
  for (; punch.IsActive(); Frames()) {
    least = std::min(least, object.LocalScale().x);
    most = std::max(most, object.LocalScale().x);
  }
  EXPECT_NEAR(most, 3, 0.1f);
  EXPECT_LT(least, 1.5f);
  // Compared exactly, so no remainder of the swing may stay in the scale.
  EXPECT_EQ(object.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace qv
