/*
 * Shows one flag design on one group of a car's mounts and hides the other groups. Setup() loads
 * the saved choice, unlocks it and shows it, while the setters change only the live record; both
 * end in ApplySettings(), which works out the whole display anew.
 */
#include "garage/customization/vehicle_flags_controller.h"

#include "engine/scene/resources.h"
#include "garage/catalogues/accessory_catalogues.h"

namespace qv {

void VehicleFlag::SetFlagsMaterial(const std::shared_ptr<Material>& material) {
  for (const auto& cloth : {stateStillMeshRenderer, stateMovingSlowMeshRenderer, stateMovingFastMeshRenderer}) {
    cloth->slots.at(0).material = material;
  }
}

std::vector<PartField> VehicleFlagsController::Fields(FlagProperties& record) const {
  // With three groups, positions 0 to 2 are valid, and a stored 3 goes back to the factory
  // position.
  return {PartField::Index(Key("VEHICLE_FLAGS_POS{}"), record.position, vehicleFlagsPositions->flagsPositions.size()),
          PartField::Id(Key("VEHICLE_FLAGS_ID{}"), record.flagID, VehicleFlagsData::Instance()->flags)};
}

void VehicleFlagsController::Setup() {
  Load();
  UnlockDefaultParts();
  ApplySettings();
}

void VehicleFlagsController::UnlockDefaultParts() const {
  // Flag 0 is unlocked as well, so that the player can go back to flying none.
  for (const int id : {defaultProperties.flagID, 0}) VehicleFlagsData::SetFlagUnlocked(id, vehicleID, true);
}

void VehicleFlagsController::ApplySettings() {
  const VehicleFlagsData::Flag& design = VehicleFlagsData::Instance()->GetFlagById(properties.flagID);
  // Design 0 hides the object that holds all the flags, so the groups can stay as they are and no
  // material is loaded.
  vehicleFlagsPositions->Owner().SetActive(design.id != 0);
  if (design.id == 0) return;

  const auto flagsMaterial = Resources::Load<Material>(design.materialPath);
  const auto& groups = vehicleFlagsPositions->flagsPositions;
  for (int position = 0; position < std::ssize(groups); ++position) {
    const bool flown = position == properties.position;
    for (const Ref<Object>& flag : groups[position].transformsReferences) {
      flag->SetActive(flown);
      // Hidden flags keep their old material, which is replaced when their group is next flown.
      if (flown) Ref(flag->GetInChildren<VehicleFlag>())->SetFlagsMaterial(flagsMaterial);
    }
  }
}

void VehicleFlagsController::SetFlagID(int id) {
  properties.flagID = id;
  ApplySettings();
}

void VehicleFlagsController::SetPosition(int position) {
  properties.position = position;
  ApplySettings();
}

}  // namespace qv
