#pragma once

#include "garage/customization/part_controller.h"

namespace qv {

class CarController;

struct GearRatios {
  float finalRatio = 1;
  std::vector<float> ratios;  // first gear first
};

// A car's tuned gearbox. `defaultProperties` are the stock ratios; a change reaches the car at its next set-up.
class VehicleGearRatiosManager : public PartController<GearRatios> {
 public:
  Ref<CarController> carController;

  void Setup();
  void Load() override;
  void ApplySettings();

  // How far from stock each may be tuned. Known from the first load.
  SettingRange FinalRatioRange() const;
  SettingRange RatioRange(int index) const;

  void SetRatio(int index, float ratio) { properties.ratios.at(index) = ratio; }

  void SetFinalRatio(float value) { properties.finalRatio = value; }

  void Save() { StoreAll(); }

  void Reset();

 private:
  std::vector<PartField> Fields(GearRatios& record) const override;
  SettingRange Around(float stock) const;
  void CaptureStock();
};

}  // namespace qv
