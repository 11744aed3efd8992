/*
 * Puts one car at a time on show and runs the list, the prices and the purchase alerts around it.
 * A request enters through ViewCarByID, which restarts a delayed routine; that routine swaps the
 * car object, turns the new one into a display model and then refreshes buttons, notices and
 * stats. Two ids are kept apart: requestedCarID changes with the request, activeCarID once the
 * delay is over, and buying goes by the latter. The list is rebuilt from the catalogue when the
 * screen opens or the category changes.
 */
#include "garage/screens/car_selection_menu.h"

#include "app/home/lobby_scene_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/store/prefs.h"
#include "gameplay/player_car/car_look_controller.h"
#include "gameplay/run/player_handler.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "garage/screens/car_stats_view_controller.h"
#include "packages/localization/localization.h"
#include "packages/vehicle/car_controller.h"
#include "progression/levels/experience.h"
#include "services/analytics.h"
#include "services/game_services.h"
#include "vehicle_fx/sound/bridges.h"

namespace qv {
namespace {

constexpr float kFirstLoadDelay = 0.2f;  // s
constexpr float kLoadDelay = 0.1f;
constexpr float kSteeringRate = 1.2f;
constexpr int kCollectionSize = 5;  // with this many cars, a player is shown their own first
constexpr std::array kCarLoverCounts{2, 3, 6, 11};

constexpr float kAlertSeconds = 0.2f;
constexpr float kDimSeconds = 0.1f;
constexpr float kDimAlpha = 230.f / 255;
constexpr Vec3 kAlertClosedScale{0.8f, 0.8f, 1};

PlayerVehiclesManager& Catalogue() { return *PlayerVehiclesManager::Instance(); }

// Counts over the whole catalogue, cars with excludeFromGame included, so the result can be higher
// than the number of cars listed as owned.
int BoughtCarsCount() { return int(std::ranges::count_if(Catalogue().vehicles, &Vehicle::IsBought)); }

// The buy button, the opening of an alert and the payment all rest on this one test, so they
// cannot disagree about a car.
bool IsForSale(const Vehicle& car) {
  return !car.IsBought() && !CarSelectionMenu::IsGrantedOnlyVehicle(car) && car.type != Vehicle::Type::Exclusive;
}

bool IsListed(const Vehicle& car, int category) {
  // Exclusion comes before ownership: a bought car with this flag is not listed either. Otherwise
  // a car may be in several categories; an owned exclusive one is in all three.
  if (car.excludeFromGame) return false;
  return category == CarSelectionMenu::kAll || (category == CarSelectionMenu::kOwned && car.IsBought()) ||
         (category == CarSelectionMenu::kExclusive && car.type == Vehicle::Type::Exclusive);
}

void Silence(const Object& car) {
  if (const auto* sound = car.GetInChildren<Dunmarrow::KVS_OWD2>()) {
    // Switches off the whole object that holds the component, so whatever else sits on that object
    // goes with it.
    sound->Owner().SetActive(false);
  } else {
    Log::Error("Sound component not found in the vehicle: {}", car.name);
  }
}

}  // namespace

bool CarSelectionMenu::IsGrantedOnlyVehicle(const Vehicle& vehicle) {
  return vehicle.type == Vehicle::Type::DailyRewards || vehicle.type == Vehicle::Type::LevelReward;
}

// Dereferences the lookup without a test, so activeCarID must name a car of the catalogue. It
// starts at -1; OnStart gives it a real id and ViewCarByID turns unknown ones away.
const Vehicle& CarSelectionMenu::ActiveCar() const { return *Catalogue().GetVehicleByID(activeCarID); }

void CarSelectionMenu::OnStart() {
  // Set here already, because the first load waits 0.2 s and the list may ask for the active car
  // in the meantime.
  activeCarID = Catalogue().SelectedOrDefaultVehicle().id;
  ViewCarByID(activeCarID, kFirstLoadDelay, false);
  carsList->onListItemSelected.Subscribe(*this, [this](const auto& cell) { OnCarsListItemSelected(cell); });
}

void CarSelectionMenu::OnUpdate() {
  if (!activeVehicleController) return;
  CarController& car = *activeVehicleController;
  if (steeringAngle == 0) {
    // It may still rise and sink, or a change to its springs would take minutes to show.
    car.rigid->SetVelocity(car.rigid->Velocity() * kUp);
    // Keeps the spin about the right axis and drops the rest, so the body can pitch on its springs
    // but not turn or roll.
    car.rigid->SetAngularVelocity(car.rigid->AngularVelocity() * kRight);
  }
  car.handbrakeInput = 1;
  // Closes a fixed fraction of the remaining gap at each update, so the wheels turn quickly at
  // first and more slowly as they near steeringAngle.
  car.steerInput = Lerp(car.steerInput, steeringAngle, Clock::kStep * kSteeringRate);
}

// ---- The car on show

void CarSelectionMenu::ViewCarByID(int id, float waitTimeBeforeLoading, bool selectVehicleInList) {
  // An unknown id is turned away before anything changes, so the present car and a load under way
  // are left alone.
  if (!Catalogue().GetVehicleByID(id)) return Log::Error("[CarSelectionMenu] There is no car {}", id);
  requestedCarID = id;
  // Until the delay is over activeCarID still names the previous car, and a tap on one of these
  // would act on that one. UpdateCarSpecs brings back those that suit the new car.
  for (Object* button : {buyCarButton, upgradeCarButton, customizeCarButton}) button->SetActive(false);
  HidePrizeCarNotices();
  // Quick taps on several cars load just the last: a routine that is still waiting is stopped
  // before it has touched the car on show.
  loading.Stop();
  loading = StartRoutine(LoadCarByID(id, waitTimeBeforeLoading, selectVehicleInList));
}

Routine CarSelectionMenu::LoadCarByID(int id, float waitTimeBeforeLoading, bool selectVehicleInList) {
  if (waitTimeBeforeLoading > 0) co_await Seconds(waitTimeBeforeLoading);
  activeCarID = id;
  if (activeVehicleObject) activeVehicleObject->Destroy();
  // Gives the old car's destruction a frame to take effect before the new one is spawned at the
  // same place.
  co_await EndOfFrame();

  CarController* car = Catalogue().InstantiateVehicleByID(id, carSpawnPositon->Position(), carSpawnPositon->Rotation());
  // With no car spawned the specs are not refreshed, so the three buttons stay hidden.
  if (!car) co_return;
  PutOnShow(*car);
  co_await EndOfFrame();

  UpdateCarSpecs();
  if (selectVehicleInList) {
    carsList->SetSelectedID(activeCarID);
    BringActivePartToView();
  }
}

void CarSelectionMenu::PutOnShow(CarController& car) {
  Object& object = car.Owner();
  activeVehicleObject = object;
  activeVehicleController = car;
  car.externalController = true;
  car.KillEngine();
  // Set outright, so that a new car appears with its wheels already turned instead of easing there
  // from straight ahead.
  car.steerInput = steeringAngle;
  car.lowBeamHeadLightsOn = car.highBeamHeadLightsOn = enableCarLightsInGarage;
  if (auto* look = object.Get<CarLookController>()) {
    look->enableDriverInTPS = false;
    look->driverCharacter->SetActive(false);
  }
  if (auto* handler = object.Get<QZ_PlayerHandler>()) handler->SetEnabled(false);
  Silence(object);
  if (auto* parts = object.Get<VehicleCustomizationsController>()) {
    parts->customizationMode = VehicleCustomizationsController::CustomizationMode::Customization;
    parts->LoadAndApplyProperties();
  }
  object.SetParent(activeVehicleHolder);
}

// Runs after a load and again after a purchase, which is why the notices are hidden first. An
// ordinary car that is not owned gets the buy button; an unowned prize car gets a notice; an owned
// car gets the upgrade and customize buttons and is selected. PutOnShow must have run, for the
// stats are read from activeVehicleController.
void CarSelectionMenu::UpdateCarSpecs() {
  const Vehicle& car = ActiveCar();
  HidePrizeCarNotices();
  if (car.IsBought()) {
    SelectCar();
  } else if (IsGrantedOnlyVehicle(car) || car.type == Vehicle::Type::Exclusive) {
    ShowPrizeCarNotice(car);  // an exclusive car is a prize too, and says where it is won
  }
  buyCarButton->SetActive(IsForSale(car));
  for (Object* button : {upgradeCarButton, customizeCarButton}) button->SetActive(car.IsBought());
  price.Show(car.Pricing, ",");
  if (auto* stats = CarStatsViewController::Instance()) stats->UpdateStats(*activeVehicleController);
  onCarShown.Raise(car);
}

void CarSelectionMenu::ShowPrizeCarNotice(const Vehicle& vehicle) {
  const bool isLevelReward =
      (vehicle.type == Vehicle::Type::LevelReward || vehicle.type == Vehicle::Type::Exclusive) && levelRewardCarNotice;
  // A level below 1 means that no level gives the car, and the general notice is shown. A level
  // reward found at 12 shows its own notice with "12" filled in; a daily reward, or a missing
  // level notice, leaves the level at 0.
  const int level = isLevelReward ? PlayerExperienceLevelManager::GetRewardLevelForCar(vehicle.id) : 0;
  if (level >= 1) levelRewardCarNotice->GetInChildren<LocalizedText>()->SetParameter("level", std::to_string(level));
  (level >= 1 ? levelRewardCarNotice : prizeCarNotice)->SetActive(true);
}

void CarSelectionMenu::HidePrizeCarNotices() {
  prizeCarNotice->SetActive(false);
  if (levelRewardCarNotice) levelRewardCarNotice->SetActive(false);
}

void CarSelectionMenu::SelectCar() const {
  Prefs::SetInt(PlayerVehiclesManager::kSelectedKey, activeCarID);
  // Outside the lobby there is no instance, and the choice is just stored.
  if (LobbySceneManager::instance) LobbySceneManager::instance->OpenMainScene();
}

// ---- Buying

void CarSelectionMenu::PurchaseCar() {
  const Vehicle& car = ActiveCar();
  // Takes no money; it only picks the alert. The payment waits for PurchaseConfirmed, which tests
  // the price again.
  if (IsForSale(car)) EnableAlert(car.Pricing.CanBePurchased() ? kPurchaseConfirmation : kMoneyLack, true);
}

void CarSelectionMenu::PurchaseConfirmed() {
  // An owned car is not for sale, so a second tap while the alert closes pays nothing.
  const Vehicle& car = ActiveCar();
  if (IsForSale(car) && car.Pricing.CanBePurchased()) {
    car.Pricing.SpendAmount();
    // Must come before the calls below: UpdateCarSpecs reads it to swap the buttons and select the
    // car, and CheckAchievements counts it.
    car.SetIsBought(true);
    UpdateCarSpecs();
    UnlockSelectedVehicle();
    AnalyticsManager::LogEvent_VehiclePurchased(activeCarID, car.Pricing);
    CheckAchievements();
  }
  EnableAlert(kPurchaseConfirmation, false);
}

void CarSelectionMenu::EnableAlert(Alert alertIndex, bool enable) {
  if (auto* stats = CarStatsViewController::Instance()) stats->HideView();
  CanvasGroup& group = *(alertIndex == kMoneyLack ? moneyLackAlertCanvasGroup : purchaseConfirmationAlertCanvasGroup);
  Object& panel = group.Owner();
  Image& background = *alertsDarkBackground;
  // A closing fade left running would work against the opening and end in OnAlertsClosed, which
  // hides both panels.
  Tweens::StopAll(panel);
  Tweens::StopAll(group);
  Tweens::StopAll(background);
  // Closing fades the group to 0, so without this the alert would be invisible when opened again.
  group.alpha = 1;
  if (enable) {
    background.Owner().SetActive(true);
    background.color.a = 0;
    Tweens::Alpha(background, kDimAlpha, kDimSeconds).InRealTime();
    panel.SetActive(true);
    panel.SetLocalScale(kAlertClosedScale);
    Tweens::Scale(panel, Vec3(1), kAlertSeconds).With(Ease::OutCubic).InRealTime();
  } else {
    Tweens::Scale(panel, kAlertClosedScale, kAlertSeconds).With(Ease::InCubic).InRealTime();
    Tweens::Alpha(group, 0, kAlertSeconds).InRealTime();
    // The closing tweens last equally long, so when this one completes the panel has faded out
    // too.
    Tweens::Alpha(background, 0, kAlertSeconds).InRealTime().OnComplete(*this, [this] { OnAlertsClosed(); });
  }
}

void CarSelectionMenu::OnAlertsClosed() {
  alertsDarkBackground->Owner().SetActive(false);
  // The callback is not told which alert was closed, so both are switched off.
  purchaseConfirmationAlertCanvasGroup->Owner().SetActive(false);
  moneyLackAlertCanvasGroup->Owner().SetActive(false);
  if (auto* stats = CarStatsViewController::Instance()) stats->ShowView();
}

void CarSelectionMenu::CheckAchievements() const {
  if (!NativeGameServices().IsSignedIn()) return;
  const int boughtCarsCounter = BoughtCarsCount();
  // The counts must rise and match the order of the names, as the loop stops at the first one not
  // reached. With 6 cars it reports the first three (2, 3 and 6) and stops at 11. Earlier ones are
  // reported again, which makes up for a purchase made while signed out.
  for (size_t i = 0; i < kCarLoverCounts.size() && boughtCarsCounter >= kCarLoverCounts[i]; ++i) {
    const char* name = Achievement::kCarLovers[i];
    NativeGameServices().ReportAchievement(
        name, 100,
        GameServicesGate::LogOutcome(fmt::format("GameServices | {} Achievement Unlocked! Success: ", name)));
  }
}

// ---- The list

void CarSelectionMenu::OnScreenEnabled() {
  SetupCarsList();
  OnSceneDriverCharacter->SetActive(false);
}

void CarSelectionMenu::BackButtonPressed() {
  const int selected = Catalogue().SelectedOrDefaultVehicle().id;
  // Leaving while another car is on show brings back the selected one: with car 3 selected and 7
  // requested, 3 is loaded. Comparing with requestedCarID avoids a second load when the selected
  // car is already on its way.
  if (selected != requestedCarID) ViewCarByID(selected, kLoadDelay, false);
  OnSceneDriverCharacter->SetActive(true);
  carsList->Clear();
}

void CarSelectionMenu::UpdateCarsListWithCategory(int categoryIndex) {
  SetCategory(categoryIndex);
  SetupCarsList();
}

void CarSelectionMenu::AutoSelectCategory() {
  const int bought = BoughtCarsCount();
  // With 4 bought cars the whole catalogue is listed, with 5 the player's own.
  SetCategory(bought < kCollectionSize ? kAll : kOwned);
  Log::Info("Bought cars amount: {}, auto-selecting category {}", bought, vehiclesCategory);
}

void CarSelectionMenu::SetupCarsList() {
  // The cast turns a negative category into a huge number, so one comparison guards both ends of
  // the vector.
  if (size_t(vehiclesCategory) < tabsColors.size()) line->color = tabsColors[vehiclesCategory];
  std::vector<CustomizationParts_ListData> carsListItems;
  for (const Vehicle& car : Catalogue().vehicles) {
    if (!IsListed(car, vehiclesCategory)) continue;
    carsListItems.push_back({{.partId = car.id,
                              .isUnlocked = car.IsBought(),
                              .isNew = car.isNewVehicle,
                              .partSprite = LoadSprite(car.spritePath)}});
  }
  // The full list keeps the order of the catalogue; the other two bring the unlocked cars to the
  // front.
  if (vehiclesCategory != kAll) PutUnlockedFirst(carsListItems);
  carsList->SetData(std::move(carsListItems));
  carsList->SetSelectedID(activeCarID);
  BringActivePartToView();
}

void CarSelectionMenu::OnCarsListItemSelected(const CustomizationParts_ListItem& cell) {
  listActivePartIndex = cell.DataIndex();
  ViewCarByID(cell.data->Id(), kLoadDelay, false);
}

void CarSelectionMenu::BringActivePartToView() {
  listActivePartIndex = carsList->BringToView(activeCarID, listActivePartIndex);
}

}  // namespace qv
