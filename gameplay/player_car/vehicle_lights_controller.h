#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace qv {

class CarController;

// Makes a car's lamps glow with its headlights and its brakes.
class VehicleLightsController : public Component {
 public:
  struct LightMeshRenderer {
    Ref<MeshRenderer> meshRenderer;
    int materialIndex = 0;
    float emissionStrength = 4;
    bool alsoUsedAsBrakeLight = false;  // a rear light that is among the brake lights too
  };

  Ref<Object> lightSources;  // active while the headlights are on
  std::vector<LightMeshRenderer> frontLights, rearLights, brakeLights;

  void SetupLights();
  void EnableLights(bool enable);

 protected:
  NEEDS_WIRING(lightSources)

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct LightMaterial {
    Material* material;  // its renderer's own
    float emissionIntensity = 1;
    Color defaultEmissionColor = kWhite;
    bool alsoUsedAsBrakeLight = false;
  };

  static LightMaterial MaterialOf(const LightMeshRenderer& light, bool isRear);
  void EnableLights(std::span<const LightMaterial> materials, bool enable) const;
  void EnableBrakeLights(bool enable);
  bool AreHeadLightsOn() const;

  Ref<CarController> carController;
  std::vector<LightMaterial> lightsMaterials, brakeLightsMaterials;
  bool areLightsEnabled = false;
  bool areBrakeLightsEnabled = false;
};

}  // namespace qv
