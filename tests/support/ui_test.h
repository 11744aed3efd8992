#pragma once

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/engine_test.h"

namespace qv {

// A bare engine with a canvas of 1280 x 720, on which a unit is a pixel, and fingers to touch it with.
class UiTest : public EngineTest {
 protected:
  using Phase = FingerEvent::Phase;

  UiTest();

  static std::shared_ptr<Font> TestFont();

  // Builds below the canvas; what is built wakes when all of it is wired.
  Object& BuildUi(std::function<void(Object&)> build);

  // A child that stops fingers, by its bottom left corner.
  static Object& AddBox(Object& parent, Vec2 corner = {}, Vec2 size = {});
  static Label& AddLabel(Object& parent, std::string text = {});

  // A masked window of 400 x 300 at the origin, onto content of that size.
  static ScrollView& AddScrollView(Object& parent, Vec2 contentSize);

  // Each lasts a frame or more.
  void Touch(Phase phase, Vec2 point, int finger = 0);
  void Tap(Vec2 point);
  void Tap(const Object& object);
  void Slide(Vec2 from, Vec2 to, int frames = 10);  // and the finger stays down
  void Press(Key key);
  void Type(std::string text);

  Object& canvas;
};

}  // namespace qv
