/*
 * Puts the active car's final ratio and gear ratios on sliders. Moving a slider hands the value to
 * the gear manager, and ShowOnTheCar applies the manager's settings after a save or a reset.
 * UpdateView loads before it fills the sliders, so opening the screen again drops unsaved changes.
 */
#include "garage/screens/gear_ratios_customization_screen.h"

#include "garage/customization/vehicle_customizations_controller.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/screens/car_stats_view_controller.h"

namespace qv {
namespace {

void Set(Slider& slider, SettingRange range, float value) {
  slider.minValue = range.min;
  slider.maxValue = range.max;
  // Set without an announcement, so that filling in the view is not taken for a player's move and
  // sent back to the manager.
  slider.SetValue(value, Announce::No);
}

}  // namespace

void GearRatiosCustomizationScreen::OnEnable() {
  // Looked up anew on enabling, as another car may be on show by then; UpdateView relies on it.
  gears = carSelectionMenu->activeVehicleObject->Get<VehicleCustomizationsController>()->vehicleGearRatiosManager;
  UpdateView();
  WhileEnabled(finalRatioSlider->onValueChanged, [this](float value) { gears->SetFinalRatio(value); });
  for (int i = 0; i < std::ssize(ratiosSliders); ++i) {
    WhileEnabled(ratiosSliders[i]->onValueChanged, [this, i](float value) { gears->SetRatio(i, value); });
  }
}

// What is saved is what the car drives with from now on, so the showroom's car and its stats take it at once.
void GearRatiosCustomizationScreen::OnSaveButtonClicked() {
  gears->Save();
  ShowOnTheCar();
}

void GearRatiosCustomizationScreen::OnResetValueClicked() {
  gears->Reset();
  UpdateView();
  ShowOnTheCar();
}

void GearRatiosCustomizationScreen::ShowOnTheCar() const {
  gears->ApplySettings();
  if (auto* stats = CarStatsViewController::Instance(); stats && carSelectionMenu->activeVehicleController)
    stats->UpdateStats(*carSelectionMenu->activeVehicleController);
}

void GearRatiosCustomizationScreen::UpdateView() {
  gears->Load();
  const GearRatios& live = gears->properties;
  Set(*finalRatioSlider, gears->FinalRatioRange(), live.finalRatio);
  for (int i = 0; i < std::ssize(ratiosSliders); ++i) {
    // With six sliders and five ratios, index 5 is hidden and RatioRange(5), which would throw, is
    // not reached.
    const bool exists = i < std::ssize(live.ratios);
    ratiosSliders[i]->Owner().SetActive(exists);
    if (exists) Set(*ratiosSliders[i], gears->RatioRange(i), live.ratios[i]);
  }
}

}  // namespace qv
