#include "packages/vehicle/car_wheel.h"

namespace qv {

float CarWheel::Skid() const {
  constexpr float kQuietSlip = 0.12f;  // of the tread's speed, which a gripping tyre slips along the road
  constexpr float kFirstSqueal = 1.4f, kFullSkid = 7;  // m/s
  const WheelCollider& tyre = *wheelCollider;
  if (!tyre.IsGrounded()) return 0;
  const WheelCollider::Ground& ground = tyre.Contact();
  const float along = std::max(0.f, std::abs(ground.forwardSlip) - kQuietSlip * std::abs(tyre.TreadSpeed()));
  return InverseLerp(kFirstSqueal, kFullSkid, std::hypot(along, ground.sidewaysSlip));
}

void CarWheel::OnUpdate() {
  // Any faster and the spokes would seem to stand still or to run backwards.
  constexpr float kFastestShown = 1700;  // degrees per second
  const WheelCollider& tyre = *wheelCollider;
  const float rate = Degrees(tyre.TreadSpeed() / tyre.radius);
  spinAngle = Repeat(spinAngle + std::clamp(rate, -kFastestShown, kFastestShown) * Clock::Delta(), 360);

  const Pose hub = tyre.HubPose();
  wheelModel->SetLocalPosition(Owner().LocalPosition() + hub.position);
  wheelModel->SetLocalRotation(hub.rotation * AngleAxis(-Side() * camber, kForward) * AngleAxis(spinAngle, kRight));
}

}  // namespace qv
