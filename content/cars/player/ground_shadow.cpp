#include "content/cars/player/ground_shadow.h"

#include "app/layers.h"
#include "engine/physics/physics.h"

namespace qv {

// It is placed relative to the car, so that it stays as steady as the car far from the origin.
void GroundShadow::OnLateUpdate() {
  constexpr float kLookFrom = 0.6f, kReach = 8;
  const Object& car = *Owner().Parent();
  const auto ground = Physics::Raycast(car.Position() + kUp * kLookFrom, -kUp, kReach, MaskOf(Layer::Asphalt));
  if (!ground) {
    Owner().SetLocalPosition({});
    Owner().SetLocalRotation({});
    return;
  }
  const Quat intoCar = glm::inverse(car.Rotation());
  const Vec3 ahead = glm::cross(car.Right(), ground->normal);
  Owner().SetLocalPosition(intoCar * kUp * (kLookFrom - ground->distance));
  Owner().SetLocalRotation(intoCar * LookRotation(ahead, ground->normal));
}

}  // namespace qv
