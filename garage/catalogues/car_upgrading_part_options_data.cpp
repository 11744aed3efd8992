/*
 * Reads six lists of upgrades, one for each car part, and keeps a stored flag for each option
 * bought for a car. Options picks the list for a part, and Get searches that list by id. The
 * purchase methods use only the key, so they work without the catalogue.
 */
#include "garage/catalogues/car_upgrading_part_options_data.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

// The part's name is in the key, so renaming a part loses its stored purchases. Option 2 for car 3
// gives VU_3_, the name in capitals, then _2.
std::string PurchasedKey(CarUpgrading::Part part, int vehicleID, int id) {
  return fmt::format("VU_{}_{}_{}", vehicleID, ToUpper(Name(part)), id);
}

}  // namespace

auto CarUpgradingPartOptionsData::Option::FromJson(const Json& json) -> Option {
  // The sprite is copied into the option below, so a missing one has to be rejected before the
  // pointer is followed.
  const auto picture = Resources::Load<Sprite>(json["spritePath"].As<std::string>());
  if (!picture) json["spritePath"].Reject("must name a sprite");
  return {json.As<CatalogueEntry>(), json["name"].As<std::string>(), json["isNew"].Or(false),
          json["backgroundColor"].As<Color>(), *picture};
}

CarUpgradingPartOptionsData CarUpgradingPartOptionsData::FromJson(const Json& json) {
  const auto read = [&](std::string_view list) { return ReadEntries<Option>(json[list]); };
  // The order is that of the fields. All six lists have the same type, so the compiler would not
  // notice two swapped, here or in Options.
  return {read("engineOptions"),  read("turbineOptions"), read("ecuOptions"),
          read("gearboxOptions"), read("nitroOptions"),   read("brakesOptions")};
}

const CarUpgradingPartOptionsData* CarUpgradingPartOptionsData::Instance() {
  return Resources::Keep<CarUpgradingPartOptionsData>(kPath);
}

auto CarUpgradingPartOptionsData::Options(Part part) const -> const std::vector<Option>& {
  // Returns a reference, not a copy, because Get hands out a pointer into this list.
  return Pick(part, engineOptions, turbineOptions, ecuOptions, gearboxOptions, nitroOptions, brakesOptions);
}

bool CarUpgradingPartOptionsData::IsPurchased(Part part, int vehicleID, int id) {
  return Prefs::GetBool(PurchasedKey(part, vehicleID, id));
}

void CarUpgradingPartOptionsData::SetPurchased(Part part, int vehicleID, int id, bool purchased) {
  Prefs::SetBool(PurchasedKey(part, vehicleID, id), purchased);
}

}  // namespace qv
