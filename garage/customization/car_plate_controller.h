#pragma once

#include "engine/render/mesh_renderer.h"
#include "garage/customization/part_controller.h"

namespace qv {

struct CarPlateProperties {
  std::string text = "VELMORAX";
  int backgroundID = 1;

  bool operator==(const CarPlateProperties&) const = default;
};

// Shows one number plate. All the plates of a car share their stored text and background.
class CarPlateController : public PartController<CarPlateProperties> {
 public:
  static constexpr int kMaxCharacters = 8;

  Ref<Object> lettersHolder;
  Ref<MeshRenderer> background;
  std::vector<Ref<MeshRenderer>> letters;  // left to right

  void Setup();

  void LoadProperties() { Load(); }

  void UnlockeDefaultParts() const;
  void ApplyProperties();

  // Cut to length and put in capitals. Anything but A to Z and digits leaves a gap.
  void SetText(std::string text);
  void SetBackground(int id);

  void SaveText() { SaveField(&properties.text); }

  void SaveBackground() { SaveField(&properties.backgroundID); }

  void SaveProperties();

 protected:
  NEEDS_WIRING(lettersHolder, background)

 private:
  std::vector<PartField> Fields(CarPlateProperties& record) const override;
  void ChangeText();
  void ChangeTextColor();
  void ChangeBackground();
};

}  // namespace qv
