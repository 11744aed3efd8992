/*
 * Builds two pages: one for buying and fitting upgrade parts, and one for setting gear ratios. On
 * the first, the shelf holds a card for each part and a list for the tiers of the part selected,
 * and the title follows what is on view. On the second, dials feed a
 * GearRatiosCustomizationScreen, while a small component keeps the readings beside them up to
 * date. Both pages work on the CarSelectionMenu's car.
 */
#include "content/screens/garage/garage_screens.h"
#include "content/screens/garage/pieces.h"
#include "content/ui/behaviours.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/screens/car_upgrading_and_tuning_screen.h"
#include "garage/screens/gear_ratios_customization_screen.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

using namespace Theme;
using Part = CarUpgrading::Part;

constexpr float kCardHeight = 236;
constexpr float kTierWidth = 348;
// The number of gear dials made, whichever car is shown. Those switched off are skipped when the
// readings are written.
constexpr int kMostGears = 7;

// Parts count from 1, so the value 1 gives "Engine" and 6 gives "Brakes". The names must stay in
// the enum's order, and a value of 0 would index outside the array.
Phrase NameOf(Part part) {
  return std::array{
      Term("Engine"), Term("Turbo"), Term("ECU"), Term("Gearbox"), Term("Nitro"), Term("Brakes")}[size_t(part) - 1];
}

// A picture on a plate of its tier's colour, names beside it, and what it does below.
struct PartCard {
  Widget plate, picture, names, details;
};

PartCard Dress(const Widget& card) {
  // Padding and spacing are set on the card; Row then returns a new row inside it. That row takes
  // the plate and the names, while the details go on the card, below.
  const Widget top = card.Padded(16).Spaced(kTightGap).Row(12);
  const Widget plate = top.Plate(kButton, 12).Sized(104, 104);
  return {plate, plate.Picture().Filling(4), top.Column(0).Growing(), card.Note().TextSize(kSmallestText)};
}

void BuildTierCell(Object& root) {
  auto& cell = root.Add<CarUpgradingPartsListItem>();
  // The root merely stacks its one child; the card stretches over it and takes the press.
  root.Add<StackLayout>().axis = Axis::Vertical;
  const Widget card = Widget(root).Stretched().Plated().Pressable(ACTION(cell, OnButtonClicked));
  const PartCard face = Dress(card.Sounding(SoundType::ButtonClickOption));
  cell.backgroundImage = face.plate;
  cell.optionImage = face.picture;
  cell.title = face.names.Heading().TextSize(30);
  cell.detailsSubtitle = face.details;
  cell.selectedViewGO = face.names.Caption(Term("Fitted")).Tinted(kGood);
  cell.lockedOverlayGO = LockMark(card);
  cell.newLabel = NewMark(card);
  cell.activeViewGO = card.Outline();
}

CarUpgradingPartButton& AddPartButton(const Widget& row, Part part) {
  // Named by CarUpgrading::Name, not by the title shown to the player, so rewording the title
  // leaves the object's name alone.
  const Widget card = row.Card({fmt::format("UpgradingPart:{}", CarUpgrading::Name(part))});
  const PartCard face = Dress(card);
  face.names.Heading(NameOf(part)).TextSize(26);
  auto& button = card.Add<CarUpgradingPartButton>();
  button.part = part;
  button.backgroundImage = face.plate;
  button.partImage = face.picture;
  button.partLevelTitle = face.names.Caption().Tinted(kGold);
  button.partDetailsTitle = face.details;
  // The button carries the builder and the width of the cells for its own tiers.
  button.listItemPrefab = {"Tier", BuildTierCell};
  button.listItemWidth = kTierWidth;
  return button;
}

// The page is titled after the part whose tiers it lists.
void FollowWithTitle(const Widget& title, const Widget& categories) {
  auto& text = title.Get<LocalizedText>();
  // The event is static, shared by the class and not tied to this page, so the text is passed
  // along as the subscriber.
  CarUpgradingAndTuningScreen::OnUpgradingPartSelected.Subscribe(
      text, [&text](Part part, const Template&, float) { text.SetTerm(NameOf(part).text); });
  // Coming back to the cards undoes the part's title.
  WhenShown(categories, [&text] { text.SetTerm("Upgrades"); });
}

// Writes beside each slider what its ratio is, and how fast the car will go in that gear.
class GearReadings : public Component {
 public:
  Ref<GearRatiosCustomizationScreen> screen;

 protected:
  void OnLateUpdate() override {
    // Runs on every late update and dereferences both the menu and its active car, so both must be
    // set while this component is active.
    const CarController& car = *screen->carSelectionMenu->activeVehicleController;
    const float finalDrive = screen->finalRatioSlider->Value();
    ReadingOf(*screen->finalRatioSlider) = fmt::format("{:.2f}", finalDrive);
    // The index is the gear counted from 0, both in the list and for TopSpeedInGear: i = 0 is the
    // dial titled "Gear 1".
    for (int i = 0; i < std::ssize(screen->ratiosSliders); ++i) {
      const Slider& gear = *screen->ratiosSliders[i];
      if (!gear.Owner().ActiveSelf()) continue;
      // With a ratio of 2.5 and a top speed of 187.9, the text is "2.50 · 187 km/h".
      const float ratio = gear.Value();
      // Rounded down, as the stats panel gives the top speed.
      ReadingOf(gear) = fmt::format("{:.2f} · {} km/h", ratio, FloorToInt(car.TopSpeedInGear(i, ratio, finalDrive)));
    }
  }

 private:
  // Returns a reference, so assigning to it writes straight into the label. It works just for
  // sliders made by Dial, which adds the child of this name; the lookup is not checked.
  static std::string& ReadingOf(const Slider& slider) { return slider.Owner().Find("Reading")->Get<Label>()->text; }
};

}  // namespace

Widget AddUpgradesScreen(const Screens& screens, CarSelectionMenu& cars) {
  constexpr char kName[] = "carUpdgradingScreen";
  auto& screen = screens.Screen(kName).Add<CarUpgradingAndTuningScreen>();
  const GaragePage page = AddGaragePage(screens, kName, Term("Upgrades"), ACTION(screen, OnBackButtonPressed));
  screen.carSelectionMenu = cars;

  const Widget categories = page.shelf.Column().Named("upgradingPartsView");
  screen.upgradingPartsView = categories;
  // Inside the categories column, so this button comes and goes with the cards.
  categories.Row().Button(Term("Gear ratios"), Icon::Tune, screens.Open("gearRatiosScreen"));
  // The size comes from kParts, so a new part gets its card by itself; NameOf still needs a name
  // for it.
  const Widget row = categories.Grid(int(CarUpgrading::kParts.size()), {0, kCardHeight});
  for (Part part : CarUpgrading::kParts) screen.carUpgradingPartButtons.push_back(AddPartButton(row, part));
  // Beside the categories on the shelf, not within them, so either can be shown without the other.
  screen.partsList = AddList<CarUpgradingPartsList>(page.shelf, kCardHeight);
  FollowWithTitle(page.title, categories);

  const Offer offer = AddOffer(page.actions, ACTION(screen, OnBuyButtonClicked));
  screen.buyButton = offer.whole;
  screen.price = offer.price;
  screen.selectButton = page.actions.PrimaryButton(Term("Fit"), Icon::Wrench, ACTION(screen, OnSelectButtonClicked))
                            .AtLeast(240)
                            .Shortcut(Key::Return);
  // The same notice fills both fields: the view to show, and the text whose {part} is to be filled
  // in.
  const Widget locked = Notice(page.actions, Icon::Lock, Term("Buy {part} first"));
  screen.lockedMessageView = locked;
  screen.lockedMessageParams = locked;
  return page.screen;
}

Widget AddGearRatiosScreen(const Screens& screens, CarSelectionMenu& cars) {
  const GaragePage page = AddGaragePage(screens, "gearRatiosScreen", Term("Gear ratios"), screens.Back());
  auto& screen = page.screen.Add<GearRatiosCustomizationScreen>();
  screen.carSelectionMenu = cars;
  // The screen is set at once because the component's update reads it unchecked.
  page.screen.Add<GearReadings>().screen = screen;

  const Widget panel = page.shelf.Panel().Padded(kGap).Spaced(kTightGap);
  const Widget dials = panel.Grid(4, {0, kTouch}).Spaced(kTightGap);
  // The range of 0 to 1 is set without looking at any car. With the seven gears this makes eight
  // dials, two rows of four.
  screen.finalRatioSlider = Dial(dials, "finalRatioSlider", Term("Final drive"), 0, 1);
  for (int i = 0; i < kMostGears; ++i) {
    const Phrase title = Term("Gear {number}", {{"number", std::to_string(i + 1)}});
    // Pushed in gear order, which the readings depend on: the third dial is "SetRatio:2", titled
    // "Gear 3", at index 2.
    screen.ratiosSliders.push_back(Dial(dials, fmt::format("SetRatio:{}", i), title, 0, 1));
  }
  panel.Note(Term("A higher ratio pulls harder; a lower one runs faster.")).Centred();

  page.tools.Button(Term("Reset"), Icon::Replay, ACTION(screen, OnResetValueClicked));
  // Goes back first and saves second, so the save runs when the page has already been told to
  // close. Swapping the two would also change the action's name, which Both takes from the second.
  page.actions.PrimaryButton(Term("Save"), Icon::Check, Both(screens.Back(), ACTION(screen, OnSaveButtonClicked)))
      .Shortcut(Key::Return);
  return page.screen;
}

}  // namespace qv
