#pragma once

#include "garage/customization/part_controller.h"

namespace qv {

class CarController;
class VehicleCustomizationsController;

struct SuspensionSettings {
  float frontCamber = 0;    // degrees
  float frontHeight = 0;    // m of travel, half of which is ride height
  float frontDistance = 0;  // how far out the wheels stand
  float frontScale = 1;
  float rearCamber = 0;
  float rearHeight = 0;
  float rearDistance = 0;
  float rearScale = 1;

  bool operator==(const SuspensionSettings&) const = default;
};

// A car's stance. There is no preview: every setter stores and applies, and `defaultSettings` are the stock values.
class VehicleSuspensionsController : public PartController<SuspensionSettings> {
 public:
  static constexpr SettingRange kCamber{-10, 2};
  static constexpr SettingRange kHeight{0.1f, 0.4f};
  static constexpr SettingRange kDistance{0, 1};
  static constexpr SettingRange kScale{0.9f, 1.08f};

  SuspensionSettings& settings = properties;
  SuspensionSettings& defaultSettings = defaultProperties;

  float wheelsDistanceMultiplier = 1;
  Ref<CarController> vehicleController;
  Ref<VehicleCustomizationsController> customizationsController;

  // m towards the middle of the car.
  static constexpr float TrackOffset(float distance) { return (distance - 0.5f) * -0.1f; }

  void Setup();
  void LoadValues();

  // Does nothing before the first load.
  void ApplyProperties();
  Routine ApplyPropertiesAfterWait();

  void SetFrontCamber(float value) { Set(settings.frontCamber, value); }

  void SetRearCamber(float value) { Set(settings.rearCamber, value); }

  void SetFrontHeight(float value) { Set(settings.frontHeight, value); }

  void SetRearHeight(float value) { Set(settings.rearHeight, value); }

  void SetFrontDistance(float value) { Set(settings.frontDistance, value); }

  void SetRearDistance(float value) { Set(settings.rearDistance, value); }

  void SetFrontScale(float value) { Set(settings.frontScale, value); }

  void SetRearScale(float value) { Set(settings.rearScale, value); }

  void SaveProperties() { StoreAll(); }

  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class DelayedApply { NotStarted, Running, Finished };

  std::vector<PartField> Fields(SuspensionSettings& record) const override;
  void CaptureStock();
  void StartDelayedApply();
  void ScaleWheels();
  void Set(float& setting, float value);

  std::vector<Vec3> wheelsDefaultLocalScales;
  std::vector<float> wheelsDefaultRadiuses;
  DelayedApply delayedApply = DelayedApply::NotStarted;
};

}  // namespace qv
