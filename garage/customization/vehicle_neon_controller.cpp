/*
 * Switches the projector under a car on or off and gives it the colour of the chosen catalogue
 * entry. Setup() does so from the store and the setters from a changed live record.
 */
#include "garage/customization/vehicle_neon_controller.h"

#include "garage/catalogues/accessory_catalogues.h"

namespace qv {

std::vector<PartField> VehicleNeonController::Fields(NeonProperties& record) const {
  // The blink rate has no catalogue to be checked against, so any stored number is kept.
  return {PartField::Id(Key("VEHICLE_NEON_ID_{}"), record.id, VehicleNeonsManager::Instance()->neons),
          PartField::Any(Key("VEHICLE_NEON_BLINKRATE_ID_{}"), record.blinkRateID)};
}

// A car may be dressed while it is hidden, and so before this runs.
void VehicleNeonController::OnCreate() {
  // A seeded controller has already been given its look, which switching off here would undo.
  if (!IsSeeded()) neonProjector->Owner().SetActive(false);
}

void VehicleNeonController::Setup() {
  Load();
  UnlockDefaultParts();
  ApplySettings();
}

void VehicleNeonController::UnlockDefaultParts() const {
  for (const int id : {defaultProperties.id, 0}) VehicleNeonsManager::SetNeonUnlocked(id, vehicleID, true);
}

void VehicleNeonController::ApplySettings() {
  const auto& neon = VehicleNeonsManager::Instance()->GetNeonByID(properties.id);
  // The entry's type decides this, not its ID. An unlit projector keeps its last colour.
  const bool lit = neon.type != VehicleNeonsManager::Neon::Type::Empty;
  neonProjector->Owner().SetActive(lit);
  if (lit) neonProjector->OwnMaterial().color = neon.color;
}

void VehicleNeonController::SetNeon(int id) {
  properties.id = id;
  ApplySettings();
}

void VehicleNeonController::SetBlinkerRateID(int id) {
  properties.blinkRateID = id;
  ApplySettings();
}

}  // namespace qv
