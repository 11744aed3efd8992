/*
 * Reads the racing suits and stores whether each has been bought. The catalogue itself stays
 * unchanged: a purchase lives in Prefs under the suit's id, and the suit's own default stands in
 * until something is stored.
 */
#include "garage/catalogues/characters_customization_data.h"

#include <fmt/core.h>

#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

std::string PurchasedKey(int id) { return fmt::format("IsRacStPurchased_{}", id); }

}  // namespace

RacingSuit RacingSuit::FromJson(const Json& json) {
  return {.id = json["id"].As<int>(),
          .isPurchasedByDefault = json["isPurchasedByDefault"].Or(false),
          .bodyMaterial = json["bodyMaterial"].As<std::string>(),
          .helmetMaterial = json["helmetMaterial"].As<std::string>(),
          .uiSprite = json["uiSprite"].As<std::string>(),
          .Pricing = json["Pricing"].Or(qv::Pricing{})};
}

// A stored value wins over the default, so SetIsPurchased(false) takes away even a suit that is
// purchased by default.
bool RacingSuit::isPurchased() const { return Prefs::GetBool(PurchasedKey(id), isPurchasedByDefault); }

// Const, since only Prefs changes and suits are reached through a const catalogue.
void RacingSuit::SetIsPurchased(bool value) const { Prefs::SetBool(PurchasedKey(id), value); }

CharactersCustomizationData CharactersCustomizationData::FromJson(const Json& json) {
  return {ReadEntries<RacingSuit>(json["racingSuits"])};
}

const CharactersCustomizationData* CharactersCustomizationData::Instance() {
  return Resources::Keep<CharactersCustomizationData>(kPath);
}

}  // namespace qv
