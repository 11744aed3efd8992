/*
 * Reads the fields that wares share; only price and picture have defaults.
 */
#include "garage/catalogues/catalogue.h"

namespace qv {

CatalogueEntry CatalogueEntry::FromJson(const Json& json) {
  return {json["id"].As<int>(), json["Pricing"].Or(qv::Pricing{}), json["spritePath"].Or<std::string>({})};
}

}  // namespace qv
