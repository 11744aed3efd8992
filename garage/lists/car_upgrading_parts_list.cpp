/*
 * Fills a cell with one upgrade tier and keeps its lock and its fitted mark current. The list
 * changes the entries, and UpdateData has the cell refresh just those two.
 */
#include "garage/lists/car_upgrading_parts_list.h"

#include "packages/localization/localization.h"

namespace qv {

void CarUpgradingPartsListItem::Show() {
  const auto& option = *data->properties;
  backgroundImage->color = option.backgroundColor;
  for (Image* image : imagesToMatchBackgroundColor) image->color = option.backgroundColor;
  optionImage->sprite = option.sprite;
  title->text = Localization::Translate(option.name);
  detailsSubtitle->text = data->detailsText;
  newLabel->SetActive(option.isNew);
}

void CarUpgradingPartsListItem::OnDataUpdated() {
  lockedOverlayGO->SetActive(!data->isUnlocked);
  selectedViewGO->SetActive(data->isChosen);
}

// Visits all entries, so the tier fitted before loses its mark. An id that no entry has clears
// every mark.
void CarUpgradingPartsList::SetChosenID(int id) {
  for (Entry& entry : data) {
    entry.isChosen = entry.Id() == id;
    entry.UpdateData();
  }
}

void CarUpgradingPartsList::SetUnlocked(int id) {
  if (Entry* entry = Find(id)) {
    entry->isUnlocked = true;
    entry->UpdateData();
  }
}

}  // namespace qv
