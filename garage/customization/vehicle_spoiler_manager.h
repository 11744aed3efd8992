#pragma once

#include "garage/customization/part_controller.h"

namespace qv {

struct SpoilerProperties {
  int spoilerID = 0;
  int colorID = 1;

  bool operator==(const SpoilerProperties&) const = default;
};

// Fits a car's spoiler and paints it.
class VehicleSpoilerManager : public PartController<SpoilerProperties> {
 public:
  // A spoiler that fits this car, and its place under the holder.
  struct SupportedSpoiler {
    int id = 1;
    Vec3 position;
    Vec3 rotation;  // Euler angles
    Vec3 scale{1};
  };

  Ref<Object> spoilerHolder;
  std::vector<SupportedSpoiler> supportedSpoilers;

  void Setup();
  void UnlockDefaultParts() const;

  void ApplySettings() { ChangeSpoiler(); }

  void SetSpoiler(int id);
  void SetSpoilerColor(int id);

  void SaveSpoiler() { SaveField(&properties.spoilerID); }

  void SaveSpoilerColor() { SaveField(&properties.colorID); }

  const SupportedSpoiler& GetSpoilerProperties() const { return FindOrFirst(supportedSpoilers, properties.spoilerID); }

 protected:
  NEEDS_WIRING(spoilerHolder)

 private:
  std::vector<PartField> Fields(SpoilerProperties& record) const override;
  void ChangeSpoiler();
  void ChangeSpoilerColor();

  Ref<Object> activeSpoiler;
};

}  // namespace qv
