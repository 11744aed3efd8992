/*
 * Builds the page for changing a car's looks and suspension, and fills the fields of a
 * CarCustomizationScreen, which does the work. The shelf holds two blocks: cards for the
 * categories, and an options block with the list of wares and the suspension dials. Controls for
 * paint, rims, flags and plates stand in the aside. Several slider ranges and card pictures are
 * taken from the catalogues while the page is built, so the catalogues have to be loaded by then.
 * The plate text dialog goes on the shared overlay instead of the page.
 */
#include "app/ui/alerts.h"
#include "content/cars/parts/coilover.h"
#include "content/screens/garage/garage_screens.h"
#include "content/screens/garage/pieces.h"
#include "content/ui/behaviours.h"
#include "content/ui/choices.h"
#include "garage/catalogues/accessory_catalogues.h"
#include "garage/catalogues/vehicle_wheels.h"
#include "garage/catalogues/vehicles_colors_manager.h"
#include "garage/screens/car_customization_screen.h"
#include "garage/screens/car_selection_menu.h"

namespace qv {
namespace {

using namespace Theme;
using Type = VehicleCustomization::Type;
using ColorPart = VehicleCustomization::Color;
using Suspension = VehicleSuspensionsController;

constexpr float kAsideWidth = 480;

// A category is shown by one of its own wares.
void AddCategories(const Widget& shelf, CarCustomizationScreen& screen) {
  // The 8 is the number of cards added below, so the two change together.
  const Widget row = shelf.Grid(8, {0, kPictureListHeight}).Named("categoriesContent");
  screen.categoriesContent = row;
  // Starts with the title for no category; each card then adds its own, so a new category needs
  // just one more add call.
  screen.titlesTerms = {{"Customize", Type::None}};
  const auto add = [&](Type type, const Phrase& name, Sprite picture, Color tint = kWhite) {
    const Widget card = row.Card({fmt::format("CustomizationType:{}", name.text)}).Padded(kTightGap, 14);
    card.Picture(std::move(picture)).Tinted(tint).Growing();
    card.Heading(name).TextSize(28).Centred();
    card.Add<CustomizationTypeButton>().customizationType = type;
    screen.titlesTerms.push_back({name.text, type});
  };
  // Takes the last entry of a catalogue, which must therefore not be empty: back() on an empty
  // container is undefined.
  const auto last = [](const auto& wares) { return LoadSprite(wares.back().spritePath); };
  // Paint and Neon use a picture that belongs to the whole catalogue, with a tint, where most of
  // the others borrow a ware's.
  add(Type::Color, Term("Paint"), LoadSprite(VehiclesColorsManager::Instance()->spritePath), kBad);
  add(Type::Rims, Term("Rims"), last(VehicleWheels::Instance()->rims));
  add(Type::Tires, Term("Tyres"), last(VehicleWheels::Instance()->tiresMaterials));
  add(Type::Spoiler, Term("Spoiler"), last(VehiclesSpoilers::Instance()->spoilers));
  add(Type::Neon, Term("Neon"), LoadSprite(VehicleNeonsManager::Instance()->listIconSpritePath), kDiamond);
  add(Type::Suspension, Term("Suspension"), SuspensionPicture());
  add(Type::LicensePlate, Term("Plate"), last(CarsNumbersPlatesManager::Instance()->platesProperties));
  add(Type::Flags, Term("Flag"), last(VehicleFlagsData::Instance()->flags));
}

Widget AsidePanel(const Widget& aside) { return aside.Panel().Padded(kGap).Spaced(kTightGap).Wide(kAsideWidth); }

// In whole steps, from 0.
Widget Stepper(const Widget& parent, std::string name, const Phrase& title, size_t stops) {
  // Stops are counted but the slider runs from 0, so 11 stops give 0 to 10. The count is unsigned:
  // zero would wrap round to a huge maximum, so there must be at least one stop.
  const Widget dial = Dial(parent, std::move(name), title, 0, float(stops - 1));
  dial.Get<Slider>().wholeNumbers = true;
  return dial;
}

void AddPaintControls(const Widget& aside, CarCustomizationScreen& screen) {
  const Widget panel = AsidePanel(aside).Spaced(kGap);
  screen.colorOptionsContent = panel;
  screen.colorPartsTitleTerms = {{"Body", ColorPart::Body},
                                 {"Windows", ColorPart::Windows},
                                 {"Spoiler", ColorPart::Spoiler},
                                 {"Rims", ColorPart::Rims},
                                 {"Callipers", ColorPart::Callipers}};
  screen.colorPartSelector = Selector(panel, "colorPartSelector", {Term("Body")}).Wide(0).TextSize(28);
  screen.colorPartSelector->loopOptions = true;

  const Widget gloss = Stepper(panel, "bodySmoothnessSlider", Term("Gloss"), 11);
  // One widget fills both fields, the view and the slider, so hiding the view hides the whole dial
  // with its caption.
  screen.bodySmoothnessSliderView = gloss;
  screen.bodySmoothnessSlider = gloss;
  const Widget metal = Stepper(panel, "bodyMetallicSlider", Term("Metallic"), 11);
  screen.bodyMetallicSliderView = metal;
  screen.bodyMetallicSlider = metal;
  // One stop per opacity, which keeps the slider's values within the catalogue's indices: five
  // opacities give 0 to 4.
  const size_t opacities = VehiclesColorsManager::Instance()->opacities.size();
  const Widget tint = Stepper(panel, "windowsOpacitySlider", Term("Tint"), opacities);
  screen.windowsOpacitySliderView = tint;
  screen.windowsOpacitySlider = tint;
}

void AddOtherControls(const Widget& aside, CarCustomizationScreen& screen) {
  const Widget rims = AsidePanel(aside);
  // Here the view is the panel round the dial, not the dial itself as with the paint sliders, so
  // the frame is shown and hidden along with it.
  screen.rimSizeSliderView = rims;
  screen.rimSizeSlider =
      Stepper(rims, "rimSizeSlider", Term("Rim size"), VehicleWheels::Instance()->tiresMeshes.size());

  const Widget flags = AsidePanel(aside);
  screen.flagsPositionSelectorParent = flags;
  // Starts with a single blank option.
  screen.flagsPositionSelector = Selector(flags, "flagsPositionSelector", {Plain()}).Wide(0).TextSize(28);

  screen.licensePlateTextChangeButton =
      aside.Button(Term("Change text"), Icon::Edit, ACTION(screen, ChangeLicensePlateText));
}

void AddSuspensionControls(const Widget& parent, CarCustomizationScreen& screen) {
  const Widget panel = parent.Strip();
  screen.suspensionSettingsView = panel;
  const Widget axles = panel.Column(kTightGap).Growing();
  panel.Button(Term("Reset"), Icon::Replay, ACTION(screen, ResetSuspension));

  // Returns the inner grid, not the named row. The add lambda below relies on that: it looks one
  // level up from the grid to learn the axle's name.
  const auto axle = [&](const Phrase& name) {
    const Widget row = axles.Row(kTightGap).Named(name.text);
    row.Heading(name).TextSize(30).Wide(160);
    return row.Grid(4, {0, kTouch}).Spaced(0).Growing();
  };
  const auto add = [&](const Widget& row, const Phrase& title, SettingRange range, auto value, auto set) {
    // The parent is the row named by axle, so the first dial is called "Suspension:Front:Height".
    // Putting another object between grid and row would change these names.
    const std::string name = fmt::format("Suspension:{}:{}", row.Root().Parent()->name, title.text);
    // Each dial is stored with the member that gives its value and the method that sets it.
    screen.suspensionsSliders.push_back({Dial(row, name, title, range.min, range.max), value, set});
  };
  using Settings = SuspensionSettings;
  const Widget front = axle(Term("Front")), rear = axle(Term("Rear"));
  // All eight pairs fit the same entry type, so a front value beside a rear setter would still
  // compile; check the pairs by eye. The entries end up with the front axle at 0 to 3 and the rear
  // at 4 to 7.
  add(front, Term("Height"), Suspension::kHeight, &Settings::frontHeight, &Suspension::SetFrontHeight);
  add(front, Term("Camber"), Suspension::kCamber, &Settings::frontCamber, &Suspension::SetFrontCamber);
  add(front, Term("Track"), Suspension::kDistance, &Settings::frontDistance, &Suspension::SetFrontDistance);
  add(front, Term("Wheel size"), Suspension::kScale, &Settings::frontScale, &Suspension::SetFrontScale);
  add(rear, Term("Height"), Suspension::kHeight, &Settings::rearHeight, &Suspension::SetRearHeight);
  add(rear, Term("Camber"), Suspension::kCamber, &Settings::rearCamber, &Suspension::SetRearCamber);
  add(rear, Term("Track"), Suspension::kDistance, &Settings::rearDistance, &Suspension::SetRearDistance);
  add(rear, Term("Wheel size"), Suspension::kScale, &Settings::rearScale, &Suspension::SetRearScale);
}

void AddPlateTextAlert(const Widget& overlay) {
  // This area carries the manager and is not hidden itself; just the veil and the panel inside it
  // start out hidden.
  const Widget whole = overlay.Area("Alerts").Filling();
  auto& alerts = whole.Add<AlertsManager>();
  const Widget veil = whole.Veil().Hidden();
  alerts.darkBackground = veil;
  alerts.darkBackgroundCanvasGroup = veil.Add<CanvasGroup>();

  const Widget panel = DialogPanel(whole, Term("Plate text")).Hidden();
  auto& alert = panel.Add<SingleInputAlert>();
  alerts.licensePlateTextAlert = alert;
  alert.showAnimDuration = 0.25f;
  alert.outPosition.y = -300;
  // The field itself stops at the number of characters a plate can carry.
  alert.inputField = panel.Field("inputField", Plain(), CarPlateController::kMaxCharacters);
  alert.inputField->content = InputField::Content::LettersAndDigits;  // as the hint says
  alert.inputField->label->upperCase = true;                          // as the plate will read
  panel.Note(Term("Letters A to Z and digits")).Centred();
  const Widget answers = panel.Row();
  answers.Button(Term("Cancel"), Icon::None, ACTION(alert, OnCancelButtonClicked)).Growing().Shortcut(Key::Escape);
  answers.PrimaryButton(Term("Save"), Icon::None, ACTION(alert, OnConfirmButtonClicked))
      .Growing()
      .Shortcut(Key::Return);
}

// The car faces +z, so a yaw of 180 looks at its face and one of 90 at its left side.
void AimCamera(CarCustomizationScreen& screen) {
  // The middle number is the yaw. Paint's 228 lies between 180, the face, and 270, the right side,
  // so it shows the front right corner; the plate's 346 is 14 short of a full turn and looks at
  // the tail.
  screen.cameraRotForBodyColors = {11, 228, 0};
  screen.cameraRotForWindowsColors = {9, 244, 0};
  screen.cameraRotForRims = {3, 78, 0};
  screen.cameraRotForWheels = {4, 56, 0};
  screen.cameraRotForSpoiler = {14, 328, 0};
  screen.cameraRotForNeons = {16, 246, 0};
  screen.cameraRotForSuspensionSettings = {4, 240, 0};
  screen.cameraRotForLicensePlate = {6, 346, 0};
  screen.cameraRotForFlags = {12, 236, 0};
}

}  // namespace

Widget AddCustomizationScreen(const Screens& screens, CarSelectionMenu& cars) {
  constexpr char kName[] = "carCustomizationScreen";
  // The component is made before the page because the page's back action needs a reference to it.
  // Both calls must use the same name, or the component would sit on another screen than the one
  // laid out here.
  auto& screen = screens.Screen(kName).Add<CarCustomizationScreen>();
  const GaragePage page = AddGaragePage(screens, kName, Term("Customize"), ACTION(screen, OnBackButtonPressed));
  screen.carSelectionMenu = cars;
  screen.screenTitleText = page.title;
  AimCamera(screen);

  AddCategories(page.shelf, screen);
  AddPaintControls(page.aside, screen);
  AddOtherControls(page.aside, screen);

  const Widget options = page.shelf.Column().Named("optionsContent");
  screen.optionsContent = options;
  screen.partsList = AddList<CustomizationPartsList>(options, kPictureListHeight);
  screen.partsList->listItemPrefab = {"Option", BuildPictureCell};
  AddSuspensionControls(options, screen);

  const Offer offer = AddOffer(page.actions, ACTION(screen, OnBuyButtonClicked));
  screen.buyButton = offer.whole;
  screen.price = offer.price;
  // Last, and outside the page, so hiding the page does not by itself hide this dialog.
  AddPlateTextAlert(screens.Overlay());
  return page.screen;
}

}  // namespace qv
