/*
 * Posts key and finger events, steps frames and reads the input state, which changes as a frame
 * takes in what was posted before it.
 */
#include "engine/input/input.h"

#include "engine/host/application.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

using InputTest = EngineTest;
using Phase = FingerEvent::Phase;

TEST_F(InputTest, APressShorterThanAFrameIsNotLost) {
  Input::Post(KeyEvent{*KeyNamed("Left Shift"), true});
  Input::Post(KeyEvent{Key::LeftShift, false});
  // Finger 9 never went down, so its move makes no touch. Finger 3 goes down and up within the
  // frame and is still reported for it, with its 4 pixels of movement.
  Input::Post(FingerEvent{9, Phase::Move, {1, 1}});
  Input::Post(FingerEvent{3, Phase::Down, {10, 10}});
  Input::Post(FingerEvent{3, Phase::Up, {14, 10}});
  Frames();
  EXPECT_TRUE(Input::Pressed(Key::LeftShift) && !Input::Held(Key::LeftShift));
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].movement, Vec2(4, 0));
  Frames();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, LosingTheFocusPausesAndLiftsEverything) {
  Input::Post(KeyEvent{Key::W, true});
  Input::Post(FingerEvent{0, Phase::Down, {}});
  Frames();
  App().SetFocused(false);
  const double paused = Clock::Now();
  Frames(5);
  EXPECT_EQ(Clock::Now(), paused);
  App().SetFocused(true);
  Frames(2);
  // No release was posted: losing the focus has let go of the key and the finger.
  EXPECT_FALSE(Input::Held(Key::W));
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace qv
