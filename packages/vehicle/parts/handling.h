#pragma once

namespace qv::car_parts {

// A behaviour preset: how the tyres hold, and how much the aids do for the driver. Grips and accelerations are in g,
// for a car whose own grip is 1.
struct Handling {
  float drivingGrip;
  float brakingGrip;
  float sidewaysGrip;
  float cornering;       // what full steering asks for
  float tyreLag;         // s by which the car's path follows its nose
  float yawControl;      // per second: how firmly the ESP holds the turn that was asked for
  float wheelspin;       // the slip that the TCS allows, in multiples of that at which the tyre pulls best
  float powerSlide;      // degrees that the tail swings out under full throttle and steering
  float handbrakeSlide;  // and on the handbrake

  // Empty for a number that names no preset.
  static const Handling* Find(int behaviorIndex);
};

}  // namespace qv::car_parts
