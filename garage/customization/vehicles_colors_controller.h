/*
 * Declares the record of a car's paint and the component that puts it on the car's materials. The
 * record holds ids and amounts, while bodyParts and windowsParts say which material slots they go
 * to. A body part goes by its index, which is the same in bodyParts and in both id vectors.
 * Setting a value shows it at once and saving is a separate call, so a look can be tried without
 * being kept.
 */
#pragma once

#include "garage/customization/part_controller.h"

namespace qv {

class MeshRenderer;

struct PaintProperties {
  std::vector<int> bodyPartColorID{1};         // for each body part
  std::vector<int> bodyPartMaterialTypeID{1};  // stored, but not shown
  int windowColorID = 1;
  int windowsOpacityID = 3;
  float materialMetallicness = 0.2f;
  float materialSmoothness = 1;

  bool operator==(const PaintProperties&) const = default;
};

// Paints a car's body and tints its windows.
class VehiclesColorsController : public PartController<PaintProperties> {
 public:
  struct MeshRendererRef {
    Ref<MeshRenderer> meshRenderer;
    // The slot on that renderer, as one mesh can carry several materials.
    int materialIndex = 0;
  };

  struct Reference {
    std::vector<MeshRendererRef> meshRenderers;
  };

  std::vector<Reference> bodyParts;
  Reference windowsParts;

  void Setup();
  void UnlockDefaultParts() const;
  void ApplyProperties();

  void SetBodyPartColor(int colorID, int partIndex);
  void SetWindowsColor(int colorID);
  void SetWindowsOpacity(int opacityID);
  void SetMaterialSmoothnes(float value);
  void SetMaterialMetallicnes(float value);

  void SaveBodyPartColor(int partIndex) { SaveField(&properties.bodyPartColorID.at(partIndex)); }

  void SaveBodyPartsColors();

  void SaveBodyPartMaterialType(int partIndex) { SaveField(&properties.bodyPartMaterialTypeID.at(partIndex)); }

  void SaveWindowsColor() { SaveField(&properties.windowColorID); }

  void SaveWindowsOpacity() { SaveField(&properties.windowsOpacityID); }

  void SaveSmoothness() { SaveField(&properties.materialSmoothness); }

  void SaveMetallic() { SaveField(&properties.materialMetallicness); }

 private:
  std::vector<PartField> Fields(PaintProperties& record) const override;
  void ChangeBodyPartColor(int partIndex);
  void ChangeBodyMaterialSmoothnessAndMetallic();
  void ChangeWindowsColor();
};

}  // namespace qv
