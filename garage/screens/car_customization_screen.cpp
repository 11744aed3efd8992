/*
 * Runs the screen for customizing a car on two levels: the categories, then the options of one of
 * them. A category button raises a static event with its type; the screen then finds the active
 * car's controller and opens a shelf, through which options are previewed, saved and unlocked. A
 * tapped option is shown on the car at once but saved only if it is unlocked; otherwise the buy
 * button appears. The shelf is empty on the level of categories and may be empty within a
 * category, so code that uses it has to check.
 */
#include "garage/screens/car_customization_screen.h"

#include "app/ui/alerts.h"
#include "app/ui/ui_manager.h"
#include "garage/catalogues/vehicles_colors_manager.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/showroom/garage_camera.h"
#include "packages/localization/localization.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

// Turns a slider position into an amount and back: a smoothness of 0.2 stands at 2, and position 7
// is stored as 0.7.
constexpr float kFinishSteps = 10;     // of the gloss and metallic sliders
constexpr float kCloseUpDistance = 2;  // m

void Overview(Vec3 rotation, float distance) {
  GarageCamera::Instance()->SetTargetAndRotation(rotation, nullptr, distance, true);
}

// For a single part: the camera gets the part itself as its target, where Overview passes none and
// lets the caller choose the distance.
void CloseUp(Vec3 rotation, const Object& target) {
  GarageCamera::Instance()->SetTargetAndRotation(rotation, &target, kCloseUpDistance, false);
}

}  // namespace

void CustomizationTypeButton::OnEnable() {
  WhileEnabled(Owner().Get<Button>()->onClick,
               [this] { CarCustomizationScreen::OnCustomizationTypeSelected.Raise(customizationType); });
}

void CarCustomizationScreen::OnCreate() {
  using Self = CarCustomizationScreen;
  partsList->onListItemSelected.Subscribe(*this, std::bind_front(&Self::OnListItemSelected, this));
  colorPartSelector->onOptionSelected = std::bind_front(&Self::PartSelected, this);
  flagsPositionSelector->onOptionSelected = std::bind_front(&Self::OnFlagPositionSelected, this);
  windowsOpacitySlider->onValueChanged.Subscribe(*this, std::bind_front(&Self::SetWindowsOpacity, this));
  bodySmoothnessSlider->onValueChanged.Subscribe(*this, std::bind_front(&Self::SetBodySmoothness, this));
  bodyMetallicSlider->onValueChanged.Subscribe(*this, std::bind_front(&Self::SetBodyMetallic, this));
  rimSizeSlider->onValueChanged.Subscribe(*this, std::bind_front(&Self::SetRimsSize, this));
  for (const SuspensionSlider& row : suspensionsSliders) {
    // The setter is copied, but vCC is read when the slider moves, so the value goes to the car
    // found at the latest choice of a category.
    row.slider->onValueChanged.Subscribe(
        *this, [this, set = row.set](float value) { std::invoke(set, *vCC->vehicleSuspensionsController, value); });
  }
  // The options must keep the order of colorPartsTitleTerms, because PartSelected uses an option's
  // index to look up its part there.
  colorPartSelector->options.clear();
  for (const auto& title : colorPartsTitleTerms) colorPartSelector->options.push_back(title.term);
}

void CarCustomizationScreen::OnEnable() {
  WhileEnabled(OnCustomizationTypeSelected, [this](Type type) { OnCustomizationTypeSelectedAction(type); });
  ShowCategories();
}

// ---- The two levels

void CarCustomizationScreen::ShowCategories() {
  currentCustomizationType = Type::None;
  currentCustomizationColorPart = ColorPart::Body;
  // Dropped before ShowControls and UpdateView, which both read it: without a shelf the list is
  // hidden and nothing is priced or saved.
  shelf.reset();
  categoriesContent->SetActive(true);
  optionsContent->SetActive(false);
  colorPartSelector->SelectOption(0, false);
  ShowControls();
  UpdateView();
  UpdateScreenTitle();
}

// Without an active car, or a customization controller on it, the screen stays as it is.
void CarCustomizationScreen::OnCustomizationTypeSelectedAction(Type type) {
  const Object* car = carSelectionMenu->activeVehicleObject;
  vCC = car ? car->Get<VehicleCustomizationsController>() : nullptr;
  if (!vCC) return;
  currentCustomizationType = type;
  categoriesContent->SetActive(false);
  optionsContent->SetActive(true);
  SetupParts();
}

void CarCustomizationScreen::OnBackButtonPressed() {
  if (currentCustomizationType == Type::None) return UIManager::Instance()->OnBackButtonPressed();
  ShowCategories();
  // A locked option may still be on the car as a preview, so the car's own properties are loaded
  // and applied again.
  vCC->LoadAndApplyProperties();
  GarageCamera::Instance()->ResetTarget();
  partsList->Clear();
}

void CarCustomizationScreen::UpdateScreenTitle() {
  const auto title = std::ranges::find(titlesTerms, currentCustomizationType, &VehicleCustomization::Title::type);
  // A type without a title leaves the previous one standing.
  if (title != titlesTerms.end()) screenTitleText->SetTerm(title->term);
}

// ---- A category

void CarCustomizationScreen::SetupParts() {
  // The order matters. ShowControls, FrameCamera and UpdateList read the shelf, so it comes first.
  // UpdateList sets activePartID, so it precedes UpdateView, which would otherwise check the
  // previous category's id against the new shelf and might save.
  shelf = CustomizationShelf::Of(*vCC, currentCustomizationType, currentCustomizationColorPart);
  ShowControls();
  ReadSliders();
  if (currentCustomizationType == Type::Flags) SetupForFlags();
  FrameCamera();
  if (shelf) UpdateList();
  UpdateView();
  UpdateScreenTitle();
}

void CarCustomizationScreen::ShowControls() {
  const Type type = currentCustomizationType;
  const auto paints = [&](ColorPart part) { return type == Type::Color && currentCustomizationColorPart == part; };
  colorOptionsContent->SetActive(type == Type::Color);
  bodySmoothnessSliderView->SetActive(paints(ColorPart::Body));
  bodyMetallicSliderView->SetActive(paints(ColorPart::Body));
  windowsOpacitySliderView->SetActive(paints(ColorPart::Windows));
  rimSizeSliderView->SetActive(type == Type::Rims);
  licensePlateTextChangeButton->SetActive(type == Type::LicensePlate && shelf);
  suspensionSettingsView->SetActive(type == Type::Suspension);
  partsList->Owner().SetActive(shelf.has_value());
}

// The values are set with Announce::No because the sliders' handlers would write them to the car
// and save them.
void CarCustomizationScreen::ReadSliders() {
  const PaintProperties& paint = vCC->vehiclesColorsController->defaultProperties;
  const auto& opacities = VehiclesColorsManager::Instance()->opacities;
  // The slider's position is the opacity's index in the catalogue, not its id: the found entry's
  // address less the start of the list. The third entry gives 2, which SetWindowsOpacity turns
  // back into that entry's id.
  windowsOpacitySlider->SetValue(float(&FindOrFirst(opacities, paint.windowsOpacityID) - opacities.data()),
                                 Announce::No);
  bodySmoothnessSlider->SetValue(paint.materialSmoothness * kFinishSteps, Announce::No);
  bodyMetallicSlider->SetValue(paint.materialMetallicness * kFinishSteps, Announce::No);
  rimSizeSlider->SetValue(float(vCC->vehicleWheelsManager->defaultSettings.rimSize), Announce::No);
  ReadSuspensionSliders();
}

void CarCustomizationScreen::ReadSuspensionSliders() {
  const SuspensionSettings& settings = vCC->vehicleSuspensionsController->settings;
  for (const SuspensionSlider& row : suspensionsSliders) row.slider->SetValue(settings.*row.value, Announce::No);
}

// Rebuilds the options each time, as the number of positions depends on the car. The labels count
// from 1 but the stored position from 0, so position 0 selects the label ending in 1.
void CarCustomizationScreen::SetupForFlags() {
  const VehicleFlagsController& flags = *vCC->vehicleFlagsController;
  flagsPositionSelector->options.clear();
  for (size_t number = 1; number <= flags.vehicleFlagsPositions->flagsPositions.size(); ++number) {
    flagsPositionSelector->options.push_back(fmt::format("{} {}", Localization::Translate("Flags Positions"), number));
  }
  flagsPositionSelector->SelectOption(flags.properties.position, false);
}

// Colours are framed by the part being painted, other categories by their type. A type without a
// branch here leaves the camera where it was.
void CarCustomizationScreen::FrameCamera() const {
  const Object& wheel = carSelectionMenu->activeVehicleController->rearLeftWheel->Owner();
  const Type type = currentCustomizationType;
  if (type == Type::Color) {
    const ColorPart part = currentCustomizationColorPart;
    if (part == ColorPart::Body) Overview(cameraRotForBodyColors, 6);
    if (part == ColorPart::Windows) Overview(cameraRotForWindowsColors, 4.9f);
    if (part == ColorPart::Spoiler) CloseUp(cameraRotForSpoiler, *vCC->vehicleSpoilerManager->spoilerHolder);
    if (part == ColorPart::Rims || part == ColorPart::Callipers) CloseUp(cameraRotForRims, wheel);
  }
  if (type == Type::Rims) CloseUp(cameraRotForRims, wheel);
  if (type == Type::Tires) CloseUp(cameraRotForWheels, wheel);
  if (type == Type::Spoiler) Overview(cameraRotForSpoiler, 7);
  if (type == Type::Neon) Overview(cameraRotForNeons, 6.5f);
  if (type == Type::Suspension) Overview(cameraRotForSuspensionSettings, 7);
  if (type == Type::LicensePlate && shelf) CloseUp(cameraRotForLicensePlate, vCC->carPlateControllers[0]->Owner());
  if (type == Type::Flags) Overview(cameraRotForFlags, 8);
}

// ---- Its options

void CarCustomizationScreen::UpdateList() {
  std::vector<CustomizationParts_ListData> listItems;
  for (const CustomizationShelf::Option& option : shelf->options) {
    listItems.push_back({{.partId = option.id,
                          .isUnlocked = shelf->isUnlocked(option.id),
                          .isFlag = option.isFlag,
                          .partSprite = LoadSprite(option.spritePath),
                          .partColor = option.tint}});
  }
  // Sorted before SetData, because BringToView needs an entry's final place. If 1 and 3 are locked
  // and 2 and 4 are not, the list shows 2, 4, 1, 3.
  PutUnlockedFirst(listItems);
  partsList->cellViewSize = currentCustomizationType == Type::Color ? colorsListItemWidth : defaultListItemWidth;
  partsList->SetData(std::move(listItems));
  activePartID = shelf->active();
  // Marks the entry without raising onListItemSelected, so the option already on the car is not
  // previewed again.
  partsList->SetSelectedID(activePartID);
  partsList->BringToView(activePartID);
}

void CarCustomizationScreen::OnListItemSelected(const CustomizationParts_ListItem& cell) {
  activePartID = cell.data->Id();
  shelf->preview(activePartID);
  UpdateView();
}

// Also does the saving: an unlocked option that differs from the saved one is stored here, after a
// tap as well as after a purchase. With 3 saved, tapping a locked 5 shows its price and saves
// nothing, while tapping an unlocked 4 saves it.
void CarCustomizationScreen::UpdateView() {
  flagsPositionSelectorParent->SetActive(currentCustomizationType == Type::Flags && activePartID != 0);
  const bool isLocked = shelf && !shelf->isUnlocked(activePartID);
  buyButton->SetActive(isLocked);
  if (isLocked) {
    price.Show(FindOrFirst(shelf->options, activePartID).Pricing, " ");
  } else if (shelf && activePartID != shelf->saved()) {
    shelf->save();
  }
}

// Nothing is spent on an option that is already unlocked or can't be purchased. UpdateView has to
// follow the unlocking: it then finds the option unlocked, hides the button and saves it.
void CarCustomizationScreen::OnBuyButtonClicked() {
  if (!shelf || shelf->isUnlocked(activePartID)) return;
  const Pricing& pricing = FindOrFirst(shelf->options, activePartID).Pricing;
  if (!pricing.CanBePurchased()) return;
  pricing.SpendAmount();
  shelf->unlock(activePartID);
  UpdateView();
  // Lifts the lock in the list only. The entry moves up to the unlocked ones when UpdateList next
  // runs.
  partsList->Unlock(activePartID);
}

// ---- Its other controls. What they set is free, and is stored at once.

void CarCustomizationScreen::PartSelected(int index) {
  // Each colour part has its own shelf, sliders and camera view, so the category is set up afresh.
  currentCustomizationColorPart = colorPartsTitleTerms.at(index).part;
  SetupParts();
}

void CarCustomizationScreen::OnFlagPositionSelected(int index) {
  vCC->vehicleFlagsController->SetPosition(index);
  vCC->vehicleFlagsController->SavePosition();
}

// The position is cut to a whole index, so 2.0 picks the third opacity, whose id is passed on. An
// index past the end of the list throws.
void CarCustomizationScreen::SetWindowsOpacity(float position) {
  vCC->vehiclesColorsController->SetWindowsOpacity(
      VehiclesColorsManager::Instance()->opacities.at(size_t(position)).id);
  vCC->vehiclesColorsController->SaveWindowsOpacity();
}

void CarCustomizationScreen::SetBodySmoothness(float value) {
  vCC->vehiclesColorsController->SetMaterialSmoothnes(value / kFinishSteps);
  vCC->vehiclesColorsController->SaveSmoothness();
}

void CarCustomizationScreen::SetBodyMetallic(float value) {
  vCC->vehiclesColorsController->SetMaterialMetallicnes(value / kFinishSteps);
  vCC->vehiclesColorsController->SaveMetallic();
}

// The fraction is dropped, as rim sizes are indices: 2.9 would give 2.
void CarCustomizationScreen::SetRimsSize(float size) {
  vCC->vehicleWheelsManager->SetRimSize(int(size));
  vCC->vehicleWheelsManager->SaveRimSize();
}

void CarCustomizationScreen::ResetSuspension() {
  vCC->vehicleSuspensionsController->Reset();
  // The sliders don't follow the settings by themselves, so they are read again after the reset.
  ReadSuspensionSliders();
}

void CarCustomizationScreen::ChangeLicensePlateText() {
  // Holds its own reference to the car, as vCC may point at another one by the time the alert
  // answers. Without a text, or without the car, nothing changes; otherwise all plates get the
  // same text.
  const auto write = [car = vCC](const std::optional<std::string>& text) {
    if (!text || !car) return;
    for (CarPlateController* plate : car->carPlateControllers) {
      plate->SetText(*text);
      plate->SaveText();
    }
  };
  // The first plate's text is offered for editing on behalf of all of them; at() throws if the car
  // has no plate.
  AlertsManager::Instance()->ShowLicensePlateTextAlert(vCC->carPlateControllers.at(0)->properties.text, write);
}

}  // namespace qv
