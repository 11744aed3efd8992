/*
 * Compares the wanted headlight state with the last one every frame and plays the opening or
 * closing animation only when it changes.
 */
#include "vehicle_fx/lights/pop_up_lights.h"

#include "engine/animation/animator.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

void CarLightsAnimationController::OnStart() { carController = Owner().Get<CarController>(); }

void CarLightsAnimationController::OnUpdate() {
  const bool areLightsEnabled = (openOnLowBeamLights && carController->lowBeamHeadLightsOn) ||
                                (openOnHighBeamLights && carController->highBeamHeadLightsOn);
  // isOpen begins false, so nothing plays at the start while the lights are off.
  if (std::exchange(isOpen, areLightsEnabled) == areLightsEnabled) return;
  animator->Play(isOpen ? openAnimationStateName : closeAnimationStateName);
}

}  // namespace qv
