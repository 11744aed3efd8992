/*
 * Hangs the calliper from a pivot under the wheel collider; the pivot takes the steering angle,
 * and the calliper the disk's place.
 */
#include "gameplay/player_car/wheel_caliper.h"

namespace qv {

void WheelCaliper::OnStart() {
  pivot = wheelCollider->Owner().AddChild("Caliper_Pivot", {0, -wheelCollider->suspensionDistance / 2, 0},
                                          Euler(0, wheelCollider->steerAngle, 0));
  Owner().SetParent(pivot);
}

// Late, for the wheel is posed in the frame's update.
void WheelCaliper::OnLateUpdate() {
  if (!pivot) return;
  pivot->SetLocalRotation(Euler(0, wheelCollider->steerAngle, 0));
  if (!brakeDisk) return;
  // The world offset is turned into the pivot's axes, since the local position is measured in
  // them.
  Owner().SetLocalPosition(glm::inverse(pivot->Rotation()) *
                           Vec3(brakeDisk->PrecisePosition() - pivot->PrecisePosition()));
}

}  // namespace qv
