/*
 * Reads the rims, tyres and wheel models, and tells which rims and tyre materials a car has
 * unlocked. FromJson also checks the lists against each other, since rim models and tyre meshes
 * are both listed by rim size. The look-ups fall back on the first entry for an unknown id, and
 * the unlock checks go through them to find the price before they turn to the flags in Prefs.
 */
#include "garage/catalogues/vehicle_wheels.h"

#include <fmt/core.h>

#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

std::string RimKey(int vehicleID, int id) { return fmt::format("VEHICLE_RIM_IS_UNLOCKED_{}_{}", vehicleID, id); }

std::string TireKey(int vehicleID, int id) {
  return fmt::format("VEHICLE_TIREMATERIAL_IS_UNLOCKED_{}_{}", vehicleID, id);
}

}  // namespace

auto VehicleWheels::PartMaterial::FromJson(const Json& json) -> PartMaterial {
  return {json["path"].As<std::string>(), json["id"].As<int>()};
}

auto VehicleWheels::Rim::FromJson(const Json& json) -> Rim {
  return {json.As<CatalogueEntry>(), json["brakeDiskOffset"].Or(Vec3()), ReadEntries<std::string>(json["path"]),
          ReadEntries<PartMaterial>(json["materials"])};
}

auto VehicleWheels::Tire::FromJson(const Json& json) -> Tire {
  return {json.As<CatalogueEntry>(), json["path"].As<std::string>()};
}

VehicleWheels VehicleWheels::FromJson(const Json& json) {
  VehicleWheels wheels{ReadEntries<Rim>(json["rims"]), json["brakeDiskPath"].As<std::string>(),
                       json["calliperPath"].As<std::string>(), ReadEntries<std::string>(json["tiresMeshes"]),
                       ReadEntries<Tire>(json["tiresMaterials"])};
  // One size index must serve both lists. With three tyre meshes, a rim with two paths would have
  // no model for index 2, so it is rejected here.
  for (const Rim& rim : wheels.rims) {
    if (rim.path.size() != wheels.tiresMeshes.size()) json["rims"].Reject("must each come in every tyre's size");
  }
  return wheels;
}

const VehicleWheels* VehicleWheels::Instance() { return Resources::Keep<VehicleWheels>(kPath); }

auto VehicleWheels::GetRimMaterialByID(int rimID, int materialID) const -> const PartMaterial& {
  // Falls back twice: an unknown rim becomes the first rim, and an unknown material the first of
  // that rim's. ReadEntries has made sure that neither list is empty.
  return FindOrFirst(GetRimByID(rimID).materials, materialID);
}

bool VehicleWheels::IsRimUnlocked(int vehicleID, int rimID) const {
  // The price is that of the rim found, which for an unknown id is the first, while the key keeps
  // the id asked for.
  return GetRimByID(rimID).IsFree() || Prefs::GetBool(RimKey(vehicleID, rimID));
}

bool VehicleWheels::IsTireMaterialUnlocked(int vehicleID, int id) const {
  return GetTireMaterialByID(id).IsFree() || Prefs::GetBool(TireKey(vehicleID, id));
}

void VehicleWheels::SetRimUnlocked(int vehicleID, int rimID, bool unlocked) {
  Prefs::SetBool(RimKey(vehicleID, rimID), unlocked);
}

void VehicleWheels::SetTireMaterialUnlocked(int vehicleID, int id, bool unlocked) {
  Prefs::SetBool(TireKey(vehicleID, id), unlocked);
}

}  // namespace qv
