/*
 * Sells and fits upgrades on two levels: the buttons of the parts, then the tiers of the part that
 * was tapped. On opening it takes the upgrading controller from the car on show. A tapped tier is
 * written into that controller's properties without being saved, and the stats panel compares the
 * result with the saved state. From there the tier can be bought, or fitted if it is owned;
 * leaving the part drops a choice that was not fitted.
 */
#include "garage/screens/car_upgrading_and_tuning_screen.h"

#include "app/ui/ui_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/screens/car_stats_view_controller.h"
#include "packages/localization/localization.h"
#include "packages/vehicle/car_controller.h"
#include "services/analytics.h"

namespace qv {
namespace {

using Catalogue = CarUpgradingPartOptionsData;

// The top speed is the one that the car would reach with its ratios and wheels.
CarStatsViewController::CarStats StatsOf(const VehicleUpgradingAndTuningController::VehicleProperties& upgraded,
                                         const CarController& car) {
  // Floors the figures, as the stats panel compares whole numbers: a weight of 1499.8 counts as
  // 1499.
  return {FloorToInt(car.TopSpeed(upgraded.maxEngineTorque, upgraded.maxSpeed)), FloorToInt(upgraded.weight),
          FloorToInt(upgraded.maxEngineTorque), FloorToInt(upgraded.brakingTorque)};
}

}  // namespace

void CarUpgradingPartButton::OnEnable() {
  WhileEnabled(Owner().Get<Button>()->onClick, [this] {
    // The button sends its own cell and width along, so parts can list their tiers with different
    // cells.
    CarUpgradingAndTuningScreen::OnUpgradingPartSelected.Raise(part, listItemPrefab, listItemWidth);
  });
}

void CarUpgradingPartButton::UpdateView(const VehicleUpgradingAndTuningController& car) {
  // Reads the working properties and not the saved ones, so a tier being tried must be discarded
  // before the buttons are refreshed, as OnBackButtonPressed does.
  const int id = car.properties[part];
  const Catalogue::Option* option = Catalogue::Instance()->Get(part, id);
  // An id that the catalogue does not know leaves the button looking as it did.
  if (!option) return Log::Warning("[CarUpgradingPartButton] No {} option with id {}", CarUpgrading::Name(part), id);
  backgroundImage->color = option->backgroundColor;
  partImage->sprite = option->sprite;
  partLevelTitle->text = Localization::Translate(option->name);
  partDetailsTitle->text = car.GetPartDetailsText(part, id);
}

void CarUpgradingAndTuningScreen::OnEnable() {
  WhileEnabled(partsList->onListItemSelected, std::bind_front(&CarUpgradingAndTuningScreen::OnListItemSelected, this));
  WhileEnabled(OnUpgradingPartSelected, std::bind_front(&CarUpgradingAndTuningScreen::UpgradingPartSelected, this));
  const Object* car = carSelectionMenu->activeVehicleObject;
  // Fetched anew at each opening, because the menu may have replaced the car object since the last
  // one.
  vehicleUpgradingController = car ? car->Get<VehicleUpgradingAndTuningController>() : nullptr;
  if (!vehicleUpgradingController || !vehicleUpgradingController->IsSetUp()) {
    Log::Error(
        "[CarUpgradingAndTuningScreen] The active vehicle has no set-up VehicleUpgradingAndTuningController; closing.");
    // The screen is still being enabled at this point, so going back waits for the next frame.
    StartRoutine(CloseNextFrame());
    return;
  }
  ShowCategories();
  UpdatePartButtons();
}

Routine CarUpgradingAndTuningScreen::CloseNextFrame() {
  co_await NextFrame();
  UIManager::Instance()->OnBackButtonPressed();
}

// ---- The two levels

void CarUpgradingAndTuningScreen::ShowCategories() {
  selectedUpgradingPart = Part::None;
  // With no tier chosen, UpdateActionViews hides its three views and returns before it reaches the
  // controller. That lets this method run on disable even if no controller was found.
  selectedPartOptions = previousTierOption = nullptr;
  partsList->Owner().SetActive(false);
  upgradingPartsView->SetActive(true);
  UpdateActionViews();
}

void CarUpgradingAndTuningScreen::DiscardPreviewAndShowCategories() {
  // On the level of the parts nothing is being tried, so there is nothing to undo. This also
  // spares a second Setup when the screen is disabled after the player has gone back.
  if (selectedUpgradingPart != Part::None && vehicleUpgradingController) {
    vehicleUpgradingController->Setup();
    ShowCarStats();
  }
  ShowCategories();
}

void CarUpgradingAndTuningScreen::UpdatePartButtons() {
  for (CarUpgradingPartButton* button : carUpgradingPartButtons) button->UpdateView(*vehicleUpgradingController);
}

void CarUpgradingAndTuningScreen::OnBackButtonPressed() {
  if (selectedUpgradingPart == Part::None) return UIManager::Instance()->OnBackButtonPressed();
  DiscardPreviewAndShowCategories();
  UpdatePartButtons();
}

void CarUpgradingAndTuningScreen::UpgradingPartSelected(Part part, const Template& cell, float cellWidth) {
  // Must be set before the tiers are built, since IsPurchased looks up the option under this part.
  selectedUpgradingPart = part;
  upgradingPartsView->SetActive(false);
  partsList->Owner().SetActive(true);
  // The cell and its width go in before SetData, so that the new tiers are laid out with them.
  partsList->listItemPrefab = cell;
  partsList->cellViewSize = cellWidth;

  std::vector<CarUpgradingPartsListItemData> tiers;
  for (const Option& option : Catalogue::Instance()->Options(part)) {
    auto& tier = tiers.emplace_back();
    // Points at the catalogue's own option, and a tap copies the pointer to selectedPartOptions.
    // The options must therefore stay in place while the screen uses them.
    tier.properties = &option;
    tier.isUnlocked = IsPurchased(option);
    tier.detailsText = vehicleUpgradingController->GetPartDetailsText(part, option.id);
  }
  const int fitted = vehicleUpgradingController->properties[part];
  partsList->SetData(std::move(tiers));
  partsList->SetChosenID(fitted);
  partsList->SetSelectedID(fitted);
  partsList->BringToView(fitted);
}

// ---- A tier

void CarUpgradingAndTuningScreen::OnListItemSelected(const CarUpgradingPartsListItem& cell) {
  if (selectedUpgradingPart == Part::None) return;
  selectedPartOptions = cell.data->properties;
  // The tier before is found by its place in the list, not by its id; the first tier has none.
  previousTierOption = cell.DataIndex() > 0 ? partsList->data[cell.DataIndex() - 1].properties : nullptr;

  VehicleUpgradingAndTuningController& car = *vehicleUpgradingController;
  car.properties[selectedUpgradingPart] = selectedPartOptions->id;
  const CarController& shown = *carSelectionMenu->activeVehicleController;
  // The left side is what is saved, not the tier tapped before: with tier 1 fitted, tapping 2 and
  // then 3 compares 3 with 1. Both sides use the same car, so just the tried part makes the
  // difference.
  CarStatsViewController::Instance()->UpdateStatsCompared(
      StatsOf(car.CalculateProperties(car.GetSavedProperties()), shown),
      StatsOf(car.CalculateProperties(car.properties), shown));
  UpdateActionViews();
}

bool CarUpgradingAndTuningScreen::IsPurchased(const Option& option) const {
  return Catalogue::IsPurchased(selectedUpgradingPart, vehicleUpgradingController->vehicleID, option.id);
}

bool CarUpgradingAndTuningScreen::IsPartPurchasable() const {
  // Tiers are sold in order. If only the first is owned, the second is for sale and the third
  // stays locked until the second is bought. The first needs no predecessor.
  return selectedPartOptions && !IsPurchased(*selectedPartOptions) &&
         (!previousTierOption || IsPurchased(*previousTierOption));
}

void CarUpgradingAndTuningScreen::UpdateActionViews() {
  for (Object* view : {buyButton, selectButton, lockedMessageView}) view->SetActive(false);
  // The fitted tier needs no action, so the views stay hidden for it.
  if (!selectedPartOptions || selectedPartOptions->id == vehicleUpgradingController->GetID(selectedUpgradingPart)) {
    return;
  }
  if (IsPurchased(*selectedPartOptions)) {
    selectButton->SetActive(true);
  } else if (IsPartPurchasable()) {
    price.Show(selectedPartOptions->Pricing, ",");
    buyButton->SetActive(true);
  } else {
    // previousTierOption cannot be null here: a tier that is neither owned nor purchasable has a
    // predecessor that is not owned.
    lockedMessageParams->SetParameter("part", Localization::Translate(previousTierOption->name));
    lockedMessageView->SetActive(true);
  }
}

void CarUpgradingAndTuningScreen::OnBuyButtonClicked() {
  // Tests again at the click; without enough money nothing happens and the button stays.
  if (!IsPartPurchasable() || !selectedPartOptions->Pricing.CanBePurchased()) return;
  selectedPartOptions->Pricing.SpendAmount();
  PurchaseConfirmed();
}

void CarUpgradingAndTuningScreen::PurchaseConfirmed() {
  const Option& option = *selectedPartOptions;
  Catalogue::SetPurchased(selectedUpgradingPart, vehicleUpgradingController->vehicleID, option.id, true);
  AnalyticsManager::LogEvent_UpgradePartPurchased(std::string(CarUpgrading::Name(selectedUpgradingPart)), option.id,
                                                  option.Pricing);
  partsList->SetUnlocked(option.id);
  // Buying does not fit the tier. As it now counts as purchased, the buy button gives way to the
  // select button.
  UpdateActionViews();
}

void CarUpgradingAndTuningScreen::OnSelectButtonClicked() {
  if (!selectedPartOptions || !IsPurchased(*selectedPartOptions)) return;
  // Saving and applying come before ShowCarStats, which reads the figures from the car itself and
  // would otherwise show the old ones. It also ends the comparison by hiding the second bars.
  vehicleUpgradingController->Save(selectedUpgradingPart);
  vehicleUpgradingController->ApplyProperties();
  partsList->SetChosenID(selectedPartOptions->id);
  ShowCarStats();
  UpdateActionViews();
}

void CarUpgradingAndTuningScreen::ShowCarStats() const {
  auto* stats = CarStatsViewController::Instance();
  if (stats && carSelectionMenu->activeVehicleController)
    stats->UpdateStats(*carSelectionMenu->activeVehicleController);
}

}  // namespace qv
