#pragma once

#include "engine/ui/image.h"
#include "garage/catalogues/catalogue.h"
#include "garage/tuning/car_upgrading.h"

namespace qv {

// The upgrades on sale, each part's in the order in which they must be bought.
struct CarUpgradingPartOptionsData {
  using Part = CarUpgrading::Part;

  static constexpr char kPath[] = "Ugrading Parts Options";

  // Its id is that of a level in a car's tables.
  struct Option : CatalogueEntry {
    std::string name;  // a term
    bool isNew = false;
    Color backgroundColor = kWhite;
    Sprite sprite;

    static Option FromJson(const Json& json);
  };

  std::vector<Option> engineOptions, turbineOptions, ecuOptions, gearboxOptions, nitroOptions, brakesOptions;

  static CarUpgradingPartOptionsData FromJson(const Json& json);
  static const CarUpgradingPartOptionsData* Instance();

  const std::vector<Option>& Options(Part part) const;

  const Option* Get(Part part, int id) const { return FindByID(Options(part), id); }

  static bool IsPurchased(Part part, int vehicleID, int id);
  static void SetPurchased(Part part, int vehicleID, int id, bool purchased);
};

}  // namespace qv
