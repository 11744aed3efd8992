#pragma once

#include "engine/scene/object.h"

namespace qv {

// Keeps a car's shadow flat on the ground below it, however the body rolls, dives or flies.
class GroundShadow : public Component {
 protected:
  void OnLateUpdate() override;
};

}  // namespace qv
