/*
 * Takes a snapshot of the car's motion from its rigid body, its wheels' places and their ground
 * contact. Everything is turned into the car's own frame except the course, which stays in the
 * world's.
 */
#include "packages/vehicle/parts/travel.h"

#include "packages/vehicle/car_controller.h"

namespace qv::car_parts {

Travel Travel::Of(const CarController& car) {
  constexpr float kCrawl = 1;  // m/s added along the nose, so that a car at rest has a direction
  const Object& object = car.Owner();
  const Body& body = *car.rigid;
  const Vec3 velocity = object.DirectionToLocal(body.Velocity());
  const float yawRate = glm::dot(body.AngularVelocity(), object.Up());
  const float front = car.frontLeftWheel->Owner().LocalPosition().z;
  const float rear = car.rearLeftWheel->Owner().LocalPosition().z;
  // Yaw adds sideways speed in proportion to the distance from the centre of mass. Turning right
  // at 1 rad/s with the rear axle 1.5 m behind it adds 1.5 m/s to the left; at 10 m/s forwards
  // with no other drift, that makes a tailSlip of about 0.15 rad.
  const float tailSpeed = velocity.x + yawRate * (rear - body.centreOfMass.z);
  const Vec3 path = body.Velocity() + object.Forward() * kCrawl;
  const auto grounded = [](const CarWheel* wheel) { return wheel->wheelCollider->IsGrounded(); };
  return {.forwardSpeed = velocity.z,
          .speed = std::hypot(velocity.x, velocity.z),
          .yawRate = yawRate,
          .tailSlip = std::atan2(-tailSpeed, std::max(std::abs(velocity.z), kCrawl)),
          .course = std::atan2(path.x, path.z),
          .wheelbase = front - rear,
          .groundedWheels = int(std::ranges::count_if(car.Wheels(), grounded))};
}

}  // namespace qv::car_parts
