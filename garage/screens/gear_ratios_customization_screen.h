#pragma once

#include "engine/ui/slider.h"
#include "garage/tuning/vehicle_gear_ratios_manager.h"

namespace qv {

class CarSelectionMenu;

// Tunes the gearbox of the car on show. What is not saved is forgotten.
class GearRatiosCustomizationScreen : public Component {
 public:
  Ref<CarSelectionMenu> carSelectionMenu;
  Ref<Slider> finalRatioSlider;
  std::vector<Ref<Slider>> ratiosSliders;  // first gear first; those that the car has no gear for are hidden

  void OnSaveButtonClicked();

  void OnResetValueClicked();

 protected:
  NEEDS_WIRING(carSelectionMenu, finalRatioSlider)

  void OnEnable() override;

 private:
  void UpdateView();
  void ShowOnTheCar() const;

  Ref<VehicleGearRatiosManager> gears;
};

}  // namespace qv
