/*
 * Works out every frame how bright one lamp should be from the car's state, eases `level` towards
 * that, and gives the same level to the mesh circuit and the light.
 */
#include "packages/vehicle/car_lamp.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

void CarLamp::OnStart() { car = Owner().GetInParents<CarController>(); }

void CarLamp::OnUpdate() {
  constexpr float kWarmingRate = 12;  // of full brightness per second
  // From dark to full takes 1/12 s. A lamp with no car above it fades out.
  level = MoveTowards(level, car ? WantedLevel() : 0, kWarmingRate * Clock::RealDelta());
  if (renderer) renderer->lamps.at(circuit) = level;
  if (!light) return;
  light->intensity = intensity * level;
  light->SetEnabled(level > 0);
}

float CarLamp::WantedLevel() const {
  using Indicators = CarController::IndicatorsOn;
  constexpr float kTailGlow = 0.3f;
  const bool headlights = car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn;
  switch (role) {
    case Role::LowBeam: return headlights;
    case Role::HighBeam: return car->highBeamHeadLightsOn;
    // `headlights` counts as 0 or 1, so an unbraked lamp glows at 0.3 with them on and is dark
    // without.
    case Role::Brake: return car->brakeInput > 0.1f ? 1 : kTailGlow * headlights;
    case Role::Reverse: return car->direction < 0;
    // Tested against the opposite side, so that a state that is neither Left nor Right lights
    // both.
    case Role::LeftIndicator: return car->IndicatorsLit() && car->indicatorsOn != Indicators::Right;
    case Role::RightIndicator: return car->IndicatorsLit() && car->indicatorsOn != Indicators::Left;
  }
  return 0;
}

}  // namespace qv
