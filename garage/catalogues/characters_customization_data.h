/*
 * Declares the list of racing suits and the look-up by id. A suit carries its own id and price
 * instead of deriving from CatalogueEntry.
 */
#pragma once

#include "garage/catalogues/catalogue.h"

namespace qv {

// The racing suits on sale. A suit is bought once, for all cars.
struct CharactersCustomizationData {
  static constexpr char kPath[] = "Characters Customization Data";

  struct RacingSuit {
    int id = 0;
    bool isPurchasedByDefault = false;
    std::string bodyMaterial;
    std::string helmetMaterial;
    std::string uiSprite;
    qv::Pricing Pricing;

    static RacingSuit FromJson(const Json& json);

    bool isPurchased() const;
    void SetIsPurchased(bool value) const;
  };

  std::vector<RacingSuit> racingSuits;

  static CharactersCustomizationData FromJson(const Json& json);
  static const CharactersCustomizationData* Instance();

  // Null for an unknown id, with no fallback to the first suit. The pointer leads into racingSuits
  // and is good only as long as that list is.
  const RacingSuit* GetRacingSuitByID(int id) const { return FindByID(racingSuits, id); }
};

using RacingSuit = CharactersCustomizationData::RacingSuit;

}  // namespace qv
