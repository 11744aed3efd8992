#pragma once

#include "tools/pilot/pilot.h"

namespace qv {

// Weaves through a highway's traffic as a player would: it knows only the pilot's state, and has only the arrow keys.
// It keeps to one side of its lane, which is what earns near misses.
class HighwayDriver {
 public:
  struct Style {
    float cruisingSpeed = 150;  // km/h
    bool twoWay = true;         // the traffic left of the centre line comes towards it
    bool seeksOppositeSide = false;
  };

  HighwayDriver(Pilot& pilot, Style style) : pilot(pilot), style(style) {}

  // Looks, and sets the keys for the next frame. Call it before every frame.
  void Steer();

  // Steers and runs frames until `done`, for at most that long, and lets go of the keys.
  bool DriveUntil(const std::function<bool()>& done, double seconds);

 private:
  struct Leg {
    float line = 0;          // the x that it makes for
    float acceleration = 0;  // m/s²
  };

  struct Plan {
    Leg first;
    Leg second;
    float turningTime = 0;  // s until the second leg
  };

  void Replan(const GameState& state);
  float Danger(const Plan& candidate, const GameState& state, float enough) const;
  void Hold(Key key, bool down);

  Pilot& pilot;
  Style style;
  Plan plan;
  std::optional<float> lastX;
  float sidewaysSpeed = 0;  // m/s
  int framesToReplan = 0;
};

}  // namespace qv
