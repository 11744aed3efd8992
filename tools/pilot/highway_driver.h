#pragma once

#include "tools/pilot/pilot.h"

namespace qv {

// Weaves through a highway's traffic as a player would: it knows only the pilot's state, and has only the arrow keys.
// It keeps to one side of its lane, which is what earns near misses.
//
// Several times a second it tries a few speeds, finds the cheapest way across the road and through the next seconds for
// each, and follows the best.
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
  // Another car, measured from the driver's own along the road. Metres and seconds.
  struct Sighting {
    float x, ahead;
    float speed;     // negative when oncoming
    Vec2 clearance;  // how near its middle the driver's may come, across and along the road
    float drift = 0;
    float acceleration = 0;
    const Sighting* leader = nullptr;  // the next in its lane

    float AheadAfter(float seconds) const;
    float LeastAheadAfter(float seconds) const;
    std::pair<float, float> SpanAfter(float seconds) const;  // the x to keep out of
  };

  struct Plan {
    float cost = INFINITY;
    float line = 0;   // the x that it makes for now
    float speed = 0;  // m/s
  };

  void Feel(const GameState::Car& car);
  void Watch(const GameState& state);
  void Replan();
  Plan PlanFor(float wantedSpeed) const;
  void Hold(Key key, bool down);

  Pilot& pilot;
  Style style;
  std::vector<Sighting> sightings;
  Plan plan;
  int framesToReplan = 0;

  std::optional<float> lastX;
  float settlingX = 0;  // where the car would end up if the steering were let go
  float speed = 0;      // m/s
  float pull = 3;       // m/s² that full throttle has lately given
};

}  // namespace qv
