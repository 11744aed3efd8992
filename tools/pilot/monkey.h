#pragma once

#include <map>
#include <string>

#include "engine/core/random.h"
#include "tools/pilot/pilot.h"

namespace qv {

// Plays without sense: taps, double taps, two fingers at once, drags, keys, typing, resizes and losses of focus. The
// same seed does the same things.
class Monkey {
 public:
  Monkey(Pilot& pilot, uint64_t seed) : pilot(pilot), random(seed) {}

  // One deed and a short wait.
  void Act();

  // Presses whatever looks like a way out. False if that has not led to the main menu in time.
  [[nodiscard]] bool FindWayHome(double seconds);

  // How often it has tapped each control, by screen and name.
  const std::map<std::string, int>& Taps() const { return taps; }

 private:
  Vec2 AnyPoint();
  Vec2 AnyControl();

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

  Pilot& pilot;
  RandomStream random;
  std::map<std::string, int> taps;
};

}  // namespace qv
