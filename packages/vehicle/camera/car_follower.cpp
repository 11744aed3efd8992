#include "packages/vehicle/camera/car_follower.h"

#include "packages/vehicle/car_controller.h"

namespace qv {

namespace {

constexpr float kSideLag = 0.16f;   // m for each m/s across the view
constexpr float kSurgeLag = 0.22f;  // m for each m/s that it has yet to catch up
constexpr Vec3 kMostSway{1.1f, 0.8f, 0.9f};

float YawOf(const Object& car) { return Degrees(std::atan2(car.Forward().x, car.Forward().z)); }

}  // namespace

void CarFollower::Snap(const CarController& car) {
  *this = {};
  yaw = YawOf(car.Owner());
  height = car.Owner().Position().y;
  velocity = car.rigid->Velocity();
  speed = glm::length(velocity);
}

void CarFollower::Follow(const CarController& car, float turnRate, float seconds) {
  const Object& body = car.Owner();
  yaw += DeltaAngle(yaw, YawOf(body)) * Approach(turnRate, seconds);
  const float slope = -Degrees(std::asin(std::clamp(body.Forward().y, -0.4f, 0.4f)));
  pitch = Lerp(pitch, slope, Approach(1.2f, seconds));

  // The velocity changes only in physics steps. Smoothing it, and then the sway, keeps those out of the picture.
  velocity = Lerp(velocity, car.rigid->Velocity(), Approach(12, seconds));
  speed = Lerp(speed, glm::length(velocity), Approach(2.5f, seconds));
  const float across = glm::dot(velocity, Euler(0, yaw, 0) * kRight);
  sway.x = Lerp(sway.x, -std::clamp(across * kSideLag, -kMostSway.x, kMostSway.x), Approach(5, seconds));
  const float surge = std::clamp((glm::length(velocity) - speed) * kSurgeLag, -kMostSway.z, kMostSway.z);
  sway.z = Lerp(sway.z, -surge, Approach(5, seconds));

  const float carHeight = body.Position().y;
  height = std::clamp(Lerp(height, carHeight, Approach(9, seconds)), carHeight - kMostSway.y, carHeight + kMostSway.y);
  sway.y = height - carHeight;
}

}  // namespace qv
