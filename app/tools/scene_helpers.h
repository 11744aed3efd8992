#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

// Aids for those who build scenes.
namespace qv {

// Keeps its object's rotation at hand in three forms.
class GlobalHelper : public Component {
 public:
  Vec3 objectRotation{0};  // x, y and z of the unit quaternion
  Quat objectQuaternionRotation;
  Vec3 objectRotationEulerAngles{0};

 protected:
  void OnUpdate() override;
};

// Switches a map's glowing materials between how they light their surroundings and how they are seen.
class WorldManagerHelper : public Component {
 public:
  struct MaterialsData {
    std::shared_ptr<Material> material;
    Color emissionColor;
    float defaultEmissionIntensity = 0.5f;  // in stops
    float bakingEmissionIntensity = 0.5f;
  };

  std::vector<MaterialsData> materialsDatas;

  void SetupWorldForLightmapBaking() const { Apply(&MaterialsData::bakingEmissionIntensity); }

  void SetupWorldForBuild() const { Apply(&MaterialsData::defaultEmissionIntensity); }

  static void SetCustomMaterialEmissionIntensity(Material& material, Color color, float intensity);

 private:
  void Apply(float MaterialsData::*intensity) const;
};

}  // namespace qv
