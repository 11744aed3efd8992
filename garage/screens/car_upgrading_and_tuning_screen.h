#pragma once

#include "garage/lists/car_upgrading_parts_list.h"
#include "garage/screens/price_tag.h"
#include "garage/tuning/vehicle_upgrading_and_tuning_controller.h"

namespace qv {

class CarSelectionMenu;
class LocalizedText;

// On a part's button, which shows the tier that is fitted.
class CarUpgradingPartButton : public Component {
 public:
  CarUpgrading::Part part = CarUpgrading::Part::None;
  Ref<Image> partImage, backgroundImage;
  Ref<Label> partLevelTitle, partDetailsTitle;
  Template listItemPrefab;
  float listItemWidth = 300;

  void UpdateView(const VehicleUpgradingAndTuningController& car);

 protected:
  NEEDS_WIRING(partImage, backgroundImage, partLevelTitle, partDetailsTitle)

  void OnEnable() override;
};

// Sells the tiers of each part in their order, and fits those that are owned. A tapped tier changes only the stats
// panel.
class CarUpgradingAndTuningScreen : public Component {
 public:
  using Part = CarUpgrading::Part;

  // With the cell that lists its tiers, and that cell's width.
  static inline Event<Part, const Template&, float> OnUpgradingPartSelected;

  Ref<CarSelectionMenu> carSelectionMenu;
  Ref<CarUpgradingPartsList> partsList;
  Ref<Object> upgradingPartsView;
  std::vector<Ref<CarUpgradingPartButton>> carUpgradingPartButtons;
  Ref<Object> buyButton, selectButton, lockedMessageView;
  Ref<LocalizedText> lockedMessageParams;  // takes "part"
  PriceTag price;

  void OnBuyButtonClicked();
  void OnSelectButtonClicked();
  void OnBackButtonPressed();

 protected:
  NEEDS_WIRING(carSelectionMenu, partsList, upgradingPartsView, buyButton, selectButton, lockedMessageView,
               lockedMessageParams, price.priceText, price.coinImage)

  void OnEnable() override;

  void OnDisable() override { DiscardPreviewAndShowCategories(); }

 private:
  using Option = CarUpgradingPartOptionsData::Option;

  Routine CloseNextFrame();
  void ShowCategories();
  void DiscardPreviewAndShowCategories();
  void UpdatePartButtons();
  void UpgradingPartSelected(Part part, const Template& cell, float cellWidth);
  void OnListItemSelected(const CarUpgradingPartsListItem& cell);
  void UpdateActionViews();
  void PurchaseConfirmed();
  void ShowCarStats() const;
  bool IsPurchased(const Option& option) const;
  bool IsPartPurchasable() const;

  Ref<VehicleUpgradingAndTuningController> vehicleUpgradingController;
  Part selectedUpgradingPart = Part::None;
  const Option* selectedPartOptions = nullptr;  // the tier that was tapped
  const Option* previousTierOption = nullptr;
};

}  // namespace qv
