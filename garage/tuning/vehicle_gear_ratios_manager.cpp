/*
 * Keeps a car's gear ratios in two records: the stock ones taken from the car controller, and the
 * live ones in properties. Load reads saved values over the stock, and ApplySettings writes the
 * live record to the controller; Load and Reset leave that step to the caller.
 */
#include "garage/tuning/vehicle_gear_ratios_manager.h"

#include "packages/vehicle/car_controller.h"

namespace qv {

SettingRange VehicleGearRatiosManager::FinalRatioRange() const { return Around(defaultProperties.finalRatio); }

SettingRange VehicleGearRatiosManager::RatioRange(int index) const {
  return Around(defaultProperties.ratios.at(index));
}

SettingRange VehicleGearRatiosManager::Around(float stock) const {
  // Without a controller the reach of a default CarSpec is used. A stock ratio of 4 with a reach
  // of 0.25 may run from 3 to 5.
  const float reach = carController ? carController->stock.gearingReach : CarSpec{}.gearingReach;
  return {stock * (1 - reach), stock * (1 + reach)};
}

std::vector<PartField> VehicleGearRatiosManager::Fields(GearRatios& record) const {
  std::vector fields{PartField::Amount(Key("VEHICLE_FinalRatio{}"), record.finalRatio, FinalRatioRange())};
  for (int i = 0; i < std::ssize(record.ratios); ++i) {
    fields.push_back(
        PartField::Amount(fmt::format("VEHICLE_GearRatio_{}_{}", vehicleID, i), record.ratios[i], RatioRange(i)));
  }
  return fields;
}

void VehicleGearRatiosManager::CaptureStock() {
  // Stock is taken once, before ApplySettings overwrites the controller; a second capture would
  // take tuned ratios for stock.
  if (IsSeeded()) return;
  properties = {.finalRatio = carController->finalRatio};
  for (const CarController::Gear& gear : carController->gears) properties.ratios.push_back(gear.maxRatio);
  Seed();
}

void VehicleGearRatiosManager::Setup() {
  Load();
  ApplySettings();
}

void VehicleGearRatiosManager::Load() {
  CaptureStock();
  ReadOver(defaultProperties);
}

void VehicleGearRatiosManager::ApplySettings() {
  CaptureStock();
  carController->finalRatio = properties.finalRatio;
  auto& gears = carController->gears;
  // Stops at the shorter list, so a gear without a ratio keeps its own.
  for (size_t i = 0; i < std::min(gears.size(), properties.ratios.size()); ++i)
    gears[i].maxRatio = properties.ratios[i];
}

void VehicleGearRatiosManager::Reset() {
  // With the stored values gone, Load falls back on the stock ratios.
  for (const PartField& field : Fields(properties)) field.Delete();
  Load();
}

}  // namespace qv
