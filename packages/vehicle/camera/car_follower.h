#pragma once

#include "engine/core/math.h"

namespace qv {

class CarController;

// How something towed behind a car lags it. It heeds the car's heading, height and velocity but not where it is on the
// ground, so a car that is moved takes it along.
class CarFollower {
 public:
  void Snap(const CarController& car);
  void Follow(const CarController& car, float turnRate, float seconds);

  // The car's heading and the road's slope, a little late.
  Quat Frame() const { return Euler(pitch, yaw, 0); }

  // Metres by which it is left behind, in that frame, as the car swerves, bounces and changes speed.
  Vec3 Sway() const { return sway; }

  // Degrees of roll into a swerve.
  float Lean() const { return sway.x * 1.2f; }

  float Speed() const { return speed * kKmhPerMetreSecond; }

 private:
  float yaw = 0;
  float pitch = 0;
  float height = 0;
  float speed = 0;  // m/s
  Vec3 velocity{0};
  Vec3 sway{0};
};

}  // namespace qv
