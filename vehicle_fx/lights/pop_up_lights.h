#pragma once

#include <string>

#include "engine/scene/object.h"

namespace qv {

class Animator;
class CarController;

// Beside a car's controller: raises its pop-up headlights when they are switched on, and folds them away again.
class CarLightsAnimationController : public Component {
 public:
  Ref<Animator> animator;
  std::string openAnimationStateName = "popup_frontlights_open";
  std::string closeAnimationStateName = "popup_frontlights_close";
  bool openOnLowBeamLights = true;
  bool openOnHighBeamLights = true;

 protected:
  NEEDS_WIRING(animator)
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<CarController> carController;
  bool isOpen = false;
};

}  // namespace qv
