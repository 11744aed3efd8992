#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garage/catalogues/car_upgrading_part_options_data.h"
#include "garage/lists/option_list.h"

namespace qv {

// One tier of an upgrade.
struct CarUpgradingPartsListItemData : OptionEntry {
  const CarUpgradingPartOptionsData::Option* properties = nullptr;
  std::string detailsText;
  bool isUnlocked = false;
  bool isChosen = false;  // fitted to the car

  int Id() const { return properties->id; }
};

// A tier's picture and what it does, in the tier's colour.
class CarUpgradingPartsListItem : public OptionCell<CarUpgradingPartsListItemData> {
 public:
  Ref<Image> backgroundImage, optionImage;
  Ref<Label> title, detailsSubtitle;
  std::vector<Ref<Image>> imagesToMatchBackgroundColor;
  Ref<Object> lockedOverlayGO, newLabel;
  Ref<Object> activeViewGO;    // while it is the one tapped
  Ref<Object> selectedViewGO;  // while it is the one fitted

 protected:
  NEEDS_WIRING(backgroundImage, optionImage, title, detailsSubtitle, lockedOverlayGO, newLabel, activeViewGO,
               selectedViewGO)

  void Show() override;
  void OnDataUpdated() override;

  void SelectedChanged(bool selected) override { activeViewGO->SetActive(selected); }
};

class CarUpgradingPartsList : public OptionList<CarUpgradingPartsListItem> {
 public:
  void SetChosenID(int id);
  void SetUnlocked(int id);
};

}  // namespace qv
