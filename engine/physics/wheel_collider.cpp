/*
 * Enlists an enabled wheel with the nearest body above it and places its drawn hub.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/service.h"
#include "engine/physics/internal/simulation.h"

namespace qv {

Pose WheelCollider::HubPose() const {
  const float risen = Lerp(previousCompression, compression, Service<Simulation>().Progress());
  // Uncompressed, with 0.2 m of travel, the hub hangs 0.1 m below the centre.
  return {centre + kUp * (risen - suspensionDistance / 2), AngleAxis(steerAngle, kUp)};
}

void WheelCollider::OnEnable() {
  body = Owner().GetInParents<Body>();
  if (body) Motion::Of(*body).wheels.push_back(this);
}

void WheelCollider::OnDisable() {
  if (body) std::erase(Motion::Of(*body).wheels, this);
  grounded = false;
}

}  // namespace qv
