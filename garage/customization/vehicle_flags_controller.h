#pragma once

#include "engine/render/mesh_renderer.h"
#include "garage/customization/part_controller.h"

namespace qv {

// One flag, with a cloth for each speed.
class VehicleFlag : public Component {
 public:
  Ref<MeshRenderer> stateStillMeshRenderer, stateMovingSlowMeshRenderer, stateMovingFastMeshRenderer;

  void SetFlagsMaterial(const std::shared_ptr<Material>& material);

 protected:
  NEEDS_WIRING(stateStillMeshRenderer, stateMovingSlowMeshRenderer, stateMovingFastMeshRenderer)
};

// On the object that holds all of a car's flags.
class VehicleFlagsPositions : public Component {
 public:
  // The flags that are flown together.
  struct FlagTransform {
    std::vector<Ref<Object>> transformsReferences;
  };

  std::vector<FlagTransform> flagsPositions;
};

struct FlagProperties {
  int position = 0;
  int flagID = 0;  // 0 is none

  bool operator==(const FlagProperties&) const = default;
};

// Flies a flag from one of a car's groups of mounts.
class VehicleFlagsController : public PartController<FlagProperties> {
 public:
  Ref<VehicleFlagsPositions> vehicleFlagsPositions;

  void Setup();
  void UnlockDefaultParts() const;
  void ApplySettings();

  void SetFlagID(int id);
  void SetPosition(int position);

  void SaveFlagID() { SaveField(&properties.flagID); }

  void SavePosition() { SaveField(&properties.position); }

 protected:
  NEEDS_WIRING(vehicleFlagsPositions)

 private:
  std::vector<PartField> Fields(FlagProperties& record) const override;
};

}  // namespace qv
