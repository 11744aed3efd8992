/*
 * Reads out an object's rotation and sets the glow of a map's materials.
 */
#include "app/tools/scene_helpers.h"

namespace qv {

void GlobalHelper::OnUpdate() {
  objectQuaternionRotation = Owner().Rotation();
  const Quat unit = glm::normalize(objectQuaternionRotation);
  objectRotation = {unit.x, unit.y, unit.z};
  objectRotationEulerAngles = EulerAngles(unit);
}

void WorldManagerHelper::SetCustomMaterialEmissionIntensity(Material& material, Color color, float intensity) {
  // Each stop doubles the colour: an intensity of 2 gives 4 times, 0.5 about 1.41 times.
  material.emission = color * std::exp2(intensity);
}

void WorldManagerHelper::Apply(float MaterialsData::*intensity) const {
  for (const MaterialsData& data : materialsDatas) {
    SetCustomMaterialEmissionIntensity(*data.material, data.emissionColor, data.*intensity);
  }
}

}  // namespace qv
