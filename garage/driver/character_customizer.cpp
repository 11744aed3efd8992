/*
 * Dresses the driver by looking up the suit of the current id and putting its materials on the
 * helmet and body renderers.
 */
#include "garage/driver/character_customizer.h"

#include "garage/catalogues/characters_customization_data.h"
#include "garage/customization/fitting.h"

namespace qv {

std::vector<PartField> CharacterCustomizer::Fields(RacingSuitProperties& record) const {
  return {PartField::Id("CharRacStID", record.id, CharactersCustomizationData::Instance()->racingSuits)};
}

void CharacterCustomizer::OnStart() {
  Load();
  ApplySettings();
}

void CharacterCustomizer::ApplySettings() {
  // One lookup serves both loops, so helmet and body come from the same suit.
  const RacingSuit& suit = FindOrFirst(CharactersCustomizationData::Instance()->racingSuits, properties.id);
  for (const auto& renderer : helmetMeshRenderers) Fitting::SetMaterial(*renderer, suit.helmetMaterial);
  for (const auto& renderer : bodyMeshRenderers) Fitting::SetMaterial(*renderer, suit.bodyMaterial);
}

// Only shows the suit; SaveRacingSuit is what stores it.
void CharacterCustomizer::SetRacingSuit(int id) {
  properties.id = id;
  ApplySettings();
}

}  // namespace qv
