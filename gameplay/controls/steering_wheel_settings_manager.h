#pragma once

#include "engine/scene/object.h"

namespace qv {

class TouchSteeringWheel;

// Gives the on-screen wheel the lock that the settings ask for.
class SteeringWheelSettingsManager : public Component {
 public:
  Ref<TouchSteeringWheel> kvsSteeringWheelController;  // the one beside it, unless set

 protected:
  void OnEnable() override;
};

}  // namespace qv
