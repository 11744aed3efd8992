#pragma once

#include "app/player_vehicles_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "garage/lists/customization_parts_list.h"
#include "garage/screens/price_tag.h"

namespace qv {

// Keeps one car of the catalogue on show, lists the others, and sells them. Looking at an owned car selects it. The
// menu is always active, for the car is there whichever screen is open.
class CarSelectionMenu : public Component {
 public:
  enum Category : int { kExclusive, kOwned, kAll };

  enum Alert : int { kPurchaseConfirmation, kMoneyLack };

  std::vector<Color> tabsColors;  // by category
  Ref<Image> line;
  Ref<CustomizationPartsList> carsList;
  int vehiclesCategory = kOwned;

  Ref<Object> carSpawnPositon;
  Ref<Object> activeVehicleHolder;
  Ref<Object> OnSceneDriverCharacter;
  bool enableCarLightsInGarage = false;
  float steeringAngle = 0.5f;  // -1 to 1; at 0 the car is also held still

  PriceTag price;
  Ref<Object> buyCarButton, upgradeCarButton, customizeCarButton;
  Ref<Object> prizeCarNotice;
  Ref<Object> levelRewardCarNotice;  // optional

  Ref<Image> alertsDarkBackground;
  Ref<CanvasGroup> purchaseConfirmationAlertCanvasGroup, moneyLackAlertCanvasGroup;

  // The car on show.
  int activeCarID = -1;
  Ref<Object> activeVehicleObject;
  Ref<CarController> activeVehicleController;
  Event<const Vehicle&> onCarShown;  // also when it has been bought

  void ViewCarByID(int id, float waitTimeBeforeLoading, bool selectVehicleInList);
  void SelectCar() const;

  void PurchaseCar();
  void PurchaseConfirmed();

  void PurchaseCanceled() { EnableAlert(kPurchaseConfirmation, false); }

  void CloseMoneyLackAlert() { EnableAlert(kMoneyLack, false); }

  void UnlockVehicleInList(int vehicleId) { carsList->Unlock(vehicleId); }

  void UnlockSelectedVehicle() { UnlockVehicleInList(activeCarID); }

  void OnScreenEnabled();
  void BackButtonPressed();
  void UpdateCarsListWithCategory(int categoryIndex);

  // These two count from the next time the list is made.
  void SetCategory(int index) { vehiclesCategory = index; }

  void AutoSelectCategory();

  static bool IsGrantedOnlyVehicle(const Vehicle& vehicle);

 protected:
  NEEDS_WIRING(line, carsList, carSpawnPositon, activeVehicleHolder, OnSceneDriverCharacter, price.coinImage,
               price.priceText, buyCarButton, upgradeCarButton, customizeCarButton, prizeCarNotice,
               alertsDarkBackground, purchaseConfirmationAlertCanvasGroup, moneyLackAlertCanvasGroup)

  void OnStart() override;
  void OnUpdate() override;

 private:
  const Vehicle& ActiveCar() const;
  Routine LoadCarByID(int id, float waitTimeBeforeLoading, bool selectVehicleInList);
  void PutOnShow(CarController& car);
  void UpdateCarSpecs();
  void ShowPrizeCarNotice(const Vehicle& vehicle);
  void HidePrizeCarNotices();
  void EnableAlert(Alert alertIndex, bool enable);
  void OnAlertsClosed();
  void CheckAchievements() const;
  void SetupCarsList();
  void OnCarsListItemSelected(const CustomizationParts_ListItem& cell);
  void BringActivePartToView();

  RoutineHandle loading;
  int requestedCarID = -1;  // on show, or on its way there
  int listActivePartIndex = 0;
};

}  // namespace qv
