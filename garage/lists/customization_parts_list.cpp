/*
 * Shows an option in its cell, as a flag or as an ordinary picture, and unlocks or empties the
 * list's entries.
 */
#include "garage/lists/customization_parts_list.h"

#include "engine/scene/resources.h"

namespace qv {

void CustomizationParts_ListItem::Show() {
  const auto& shown = data->properties;
  flagsOptionParent->SetActive(shown.isFlag);
  // The image not in use gets an empty sprite, so a reused cell keeps nothing of its previous
  // entry.
  flagIcon->sprite = shown.isFlag ? shown.partSprite : Sprite{};
  optionImage->Owner().SetActive(!shown.isFlag);
  optionImage->sprite = shown.isFlag ? Sprite{} : shown.partSprite;
  optionImage->color = shown.partColor;
  newLabel->SetActive(shown.isNew);
}

void CustomizationParts_ListItem::OnDataUpdated() { lockedOverlayGO->SetActive(!data->properties.isUnlocked); }

void CustomizationParts_ListItem::SelectedChanged(bool selected) {
  backgroundImage->color = selected ? selectedBackgroundColor : defaultBackgroundColor;
}

void CustomizationPartsList::Unlock(int id) {
  const Entry* entry = Find(id);
  if (!entry) return;
  // A copy, which UpdateListeItemByID writes back before it notifies the cell.
  auto properties = entry->properties;
  properties.isUnlocked = true;
  UpdateListeItemByID(id, properties);
}

void CustomizationPartsList::Clear() {
  // The entries hold sprites, so they go before unused resources are released.
  SetData({});
  scrollerView->ClearAll();
  Resources::ReleaseUnused();
}

Sprite LoadSprite(std::string_view path) {
  const auto sprite = Resources::Load<Sprite>(path);
  return sprite ? *sprite : Sprite{};
}

}  // namespace qv
