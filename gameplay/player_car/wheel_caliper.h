#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace qv {

// Keeps a brake calliper with its wheel: it follows the suspension and the steering, but does not spin.
class WheelCaliper : public Component {
 public:
  Ref<WheelCollider> wheelCollider;
  Ref<Object> brakeDisk;  // optional

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Ref<Object> pivot;
};

}  // namespace qv
