#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "engine/input/input.h"

namespace qv {

// Plays without sense: taps, double taps, two fingers at once, drags, keys, typing, resizes and losses of focus. It
// moves a frame at a time, so several can share a room. The same seed does the same things.
class Monkey {
 public:
  enum class Mood {
    Roaming,
    Staying,  // seldom takes a way out, and so goes deep into a menu and sees the end of a race
    Homesick  // presses whatever looks like a way out, and rests at the main menu
  };

  Mood mood = Mood::Roaming;

  explicit Monkey(uint64_t seed) : random(seed) {}

  // Before each frame.
  void Step();

  // It is at the main menu with nothing in its hands.
  bool IsHome() const;

  // How often it has tapped each control, by screen and name.
  const std::map<std::string, int>& Taps() const { return taps; }

 private:
  struct Move {
    std::function<void()> make;
    int frames;  // until the next
  };

  void PlanAnything();
  void PlanWayOut();
  void GiveName();

  Vec2 AnyPoint();
  Vec2 AnyControl();

  void Touch(Vec2 from, Vec2 to, int frames);
  void Hold(Key key, int frames);
  void Post(const auto& event, int frames);
  void Rest(float seconds);

  void TapOnce();
  void TapRepeatedly();
  void TapTwoAtOnce();
  void TapAnywhere();
  void Drag();
  void PressAnyKey();
  void PressBack();
  void Drive();
  void Type();
  void Resize();
  void LookAway();

  RandomStream random;
  std::deque<Move> plan;
  int framesToWait = 0;
  std::map<std::string, int> taps;
};

}  // namespace qv
