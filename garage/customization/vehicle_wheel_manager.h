#pragma once

#include <span>

#include "garage/customization/part_controller.h"

namespace qv {

class CarWheel;
class VehicleCustomizationsController;
class WheelCollider;

struct WheelSettings {
  int tireMaterialID = 1;
  int rimID = 1;
  int rimMaterialID = 1;
  int rimSize = 0;  // an index
  int rimColorID = 1;
  int calliperColorID = 16;

  bool operator==(const WheelSettings&) const = default;
};

// Builds a car's visible wheels: a tyre with a rim, a brake disk and a calliper in it.
class VehicleWheelManager : public PartController<WheelSettings> {
 public:
  // One wheel as it was built.
  struct Part {
    Ref<Object> tire, rim, brakeDisk, calliper;
    Ref<WheelCollider> wheelCollider;
    bool isFrontWheel = false;
  };

  WheelSettings& settings = properties;
  WheelSettings& defaultSettings = defaultProperties;

  std::vector<Ref<Object>> wheelsTransforms;  // in the order of the car controller's wheels
  Vec3 wheelsScale{1};
  bool applyFrontWheelsCustomScale = false;
  Vec3 frontWheelsScale{1};
  Vec3 wheelRotationsLeft, wheelRotationsRight;  // Euler angles
  bool addWheelsCalipers = true;                 // keeps the callipers from spinning with the wheels
  Ref<VehicleCustomizationsController> customizationsController;

  // Empty before the first build.
  std::span<const Part> ActiveParts() const { return activeParts; }

  void Setup();
  void UnlockDefaultParts() const;
  void ApplySettings();

  // Each shows one aspect of `settings`. The first builds everything anew.
  void ChangeRimSize();
  void ChangeRim();
  void ChangeRimMaterial();
  void ChangeRimColor();
  void ChangeTireMaterial();
  void ChangeCalliperColor();

  void SetRim(int id);
  void SetTireMaterial(int id);
  void SetRimColorID(int id);
  void SetCalliperColor(int id);
  void SetRimSize(int size);
  void SetRimMaterial(int id);

  void SaveRimID() { SaveField(&settings.rimID); }

  void SaveTireMaterialID() { SaveField(&settings.tireMaterialID); }

  void SaveRimColor() { SaveField(&settings.rimColorID); }

  void SaveCalliperColor() { SaveField(&settings.calliperColorID); }

  void SaveRimSize() { SaveField(&settings.rimSize); }

  void SaveRimMaterial() { SaveField(&settings.rimMaterialID); }

 private:
  std::vector<PartField> Fields(WheelSettings& record) const override;
  void TakeWheelsOff();
  Part BuildWheel(const CarWheel& wheel, Object& holder) const;
  void UpdateObjectsLayer();

  std::vector<Part> activeParts;
};

}  // namespace qv
