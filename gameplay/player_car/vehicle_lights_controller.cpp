/*
 * Follows the car's headlight flags and brake input and makes lamp materials emissive to match.
 * OnStart gathers the materials, with their colours, before it lights any; OnUpdate then touches
 * them only when a state changes. A rear lamp marked as a brake light too belongs to the brakes
 * while they are on.
 */
#include "gameplay/player_car/vehicle_lights_controller.h"

#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

constexpr float kBrakingFrom = 0.05f;

}  // namespace

void VehicleLightsController::OnStart() {
  carController = Owner().Get<CarController>();
  SetupLights();
  EnableLights(AreHeadLightsOn());
  EnableBrakeLights(false);
}

void VehicleLightsController::OnUpdate() {
  const bool isBraking = carController->brakeInput > kBrakingFrom;
  if (isBraking != areBrakeLightsEnabled) EnableBrakeLights(isBraking);
  if (AreHeadLightsOn() != areLightsEnabled) EnableLights(AreHeadLightsOn());
}

bool VehicleLightsController::AreHeadLightsOn() const {
  return carController->lowBeamHeadLightsOn || carController->highBeamHeadLightsOn;
}

VehicleLightsController::LightMaterial VehicleLightsController::MaterialOf(const LightMeshRenderer& light,
                                                                           bool isRear) {
  Material& material = light.meshRenderer->OwnMaterial(light.materialIndex);
  // The colour is kept from before the lamp is lit, so that each lighting shades this one and not
  // the last result. A strength of 6 gives an intensity of 2; zero or less gives 1.
  return {&material, light.emissionStrength > 0 ? light.emissionStrength / 3 : 1, material.emission,
          isRear && light.alsoUsedAsBrakeLight};
}

void VehicleLightsController::SetupLights() {
  lightsMaterials.clear();
  brakeLightsMaterials.clear();
  for (const auto& light : frontLights) lightsMaterials.push_back(MaterialOf(light, false));
  for (const auto& light : rearLights) lightsMaterials.push_back(MaterialOf(light, true));
  // Not marked as rear, or the check for shared lamps would skip them just when the brakes go on.
  for (const auto& light : brakeLights) brakeLightsMaterials.push_back(MaterialOf(light, false));
}

void VehicleLightsController::EnableLights(bool enable) {
  areLightsEnabled = enable;
  lightSources->SetActive(enable);
  EnableLights(lightsMaterials, enable);
}

void VehicleLightsController::EnableBrakeLights(bool enable) {
  // Set before the calls below, which read it to decide who has the shared lamps.
  areBrakeLightsEnabled = enable;
  EnableLights(brakeLightsMaterials, enable);
  // A lamp that serves both goes back to being a rear light.
  EnableLights(lightsMaterials, areLightsEnabled);
}

void VehicleLightsController::EnableLights(std::span<const LightMaterial> materials, bool enable) const {
  for (const LightMaterial& light : materials) {
    if (light.alsoUsedAsBrakeLight && areBrakeLightsEnabled) continue;
    light.material->emissive = enable;
    if (enable) light.material->emission = light.defaultEmissionColor.Shaded(light.emissionIntensity);
  }
}

}  // namespace qv
