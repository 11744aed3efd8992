/*
 * Builds the page where cars are browsed and bought, and wires it to a CarSelectionMenu. The menu
 * holds the behaviour: buttons call its methods, and the widgets stored in its fields here are
 * what it works on. The name and standing follow its onCarShown event, the tab outlines follow
 * vehiclesCategory, and the purchase dialog fills itself in whenever it is shown. AddActions has
 * to run before AddAlerts, since the dialog takes its coin sprites from the price that AddActions
 * stores.
 */
#include "content/screens/garage/garage_screens.h"
#include "content/screens/garage/pieces.h"
#include "content/ui/behaviours.h"
#include "garage/screens/car_selection_menu.h"

namespace qv {
namespace {

using namespace Theme;

void AddTabs(const Widget& parent, CarSelectionMenu& cars) {
  const Widget tabs = parent.Column(kTightGap);
  const Widget row = tabs.Row(kTightGap);
  const std::pair<int, const char*> categories[]{{CarSelectionMenu::kAll, "All"},
                                                 {CarSelectionMenu::kOwned, "Owned"},
                                                 {CarSelectionMenu::kExclusive, "Exclusive"}};
  // Indexed below by the category constant itself, so the order must follow the constants' values,
  // not the rows of the table above.
  cars.tabsColors = {kDiamond, kGood, kGold};
  for (const auto& [category, name] : categories) {
    const Widget tab = row.Button(Term(name), Icon::None, ACTION(cars, UpdateCarsListWithCategory, category));
    tab.TextSize(28).Tall(kTouch).Sounding(SoundType::ButtonClickOption);
    // The category is copied because the loop variable is gone by the time the predicate runs;
    // cars is held by reference and must outlive the tab.
    SeenWhile(tab.Outline(cars.tabsColors[category]),
              [&cars, category = category] { return cars.vehiclesCategory == category; });
  }
  cars.line = tabs.Plate(kGold, kRound).Tall(4);
}

void AddActions(const Screens& screens, const Widget& actions, CarSelectionMenu& cars) {
  const Offer offer = AddOffer(actions, ACTION(cars, PurchaseCar));
  cars.buyCarButton = offer.whole;
  cars.price = offer.price;

  cars.customizeCarButton = actions.Button(Term("Customize"), Icon::Paint, screens.Open("carCustomizationScreen"));
  cars.upgradeCarButton = actions.Button(Term("Upgrade"), Icon::Wrench, screens.Open("carUpdgradingScreen"));
  cars.prizeCarNotice = Notice(actions, Icon::Calendar, Term("Win this car in the daily rewards"));
  cars.levelRewardCarNotice = Notice(actions, Icon::Star, Term("Reach level {level} to win this car"));
}

void AddNameAndStanding(const GaragePage& page, CarSelectionMenu& cars) {
  const Widget lines = page.aside.Column(0);
  const Widget standing = lines.Caption().Named("Standing").Tinted(kGold).Shadowed();
  const Widget name = lines.Title().Named("ShownCarName").TextSize(72).Shadowed();
  // The captured references are to the components, not to the local Widgets, so they stay good
  // after this function returns.
  cars.onCarShown.Subscribe(
      page.screen.Root(), [&standing = standing.Add<LocalizedText>(), &name = name.Get<Label>()](const Vehicle& car) {
        // Ownership is tested before this flag, so an exclusive car the player already has reads
        // "Your car"; unbought, it reads "A prize, not for sale".
        const bool isPrize = car.type == Vehicle::Type::Exclusive || CarSelectionMenu::IsGrantedOnlyVehicle(car);
        standing.SetTerm(car.IsBought() ? "Your car" : isPrize ? "A prize, not for sale" : "For sale");
        name.text = car.DisplayName();
      });
}

void AddAlerts(const Widget& screen, CarSelectionMenu& cars) {
  cars.alertsDarkBackground = screen.Veil(kGround).Hidden();

  const Widget confirmation = DialogPanel(screen, Term("Buy this car?")).Hidden();
  cars.purchaseConfirmationAlertCanvasGroup = confirmation.Add<CanvasGroup>();
  const Widget name = confirmation.Heading().Centred();
  const Widget picture = confirmation.Picture().Tall(256);
  const Widget amount = confirmation.Amount(Icon::Gold, Plain("0"), 56).Centred();
  const Widget coin = Widget(amount.Get<Image>().Owner()).Sized(96, 96).Tinted(kWhite);
  const PriceTag price{amount, coin, cars.price.defaultCoinSprite, cars.price.premiumCoinSprite};
  // Read at each showing, so the dialog names the car active at that moment. The lookup is
  // dereferenced straight away: activeCarID must name an existing vehicle before the panel
  // appears.
  WhenShown(confirmation, [&cars, name, picture, price] {
    const Vehicle& car = *PlayerVehiclesManager::Instance()->GetVehicleByID(cars.activeCarID);
    name.Get<Label>().text = car.DisplayName();
    picture.Get<Image>().sprite = LoadSprite(car.spritePath);
    price.Show(car.Pricing, ",");
  });
  const Widget answers = confirmation.Row();
  answers.Button(Term("Cancel"), Icon::None, ACTION(cars, PurchaseCanceled)).Growing().Shortcut(Key::Escape);
  answers.PrimaryButton(Term("Buy"), Icon::None, ACTION(cars, PurchaseConfirmed)).Growing().Shortcut(Key::Return);

  cars.moneyLackAlertCanvasGroup =
      MoneyLackPanel(screen, ACTION(cars, CloseMoneyLackAlert)).Hidden().Add<CanvasGroup>();
}

}  // namespace

Widget AddCarSelectionScreen(const Screens& screens, CarSelectionMenu& cars) {
  // The menu handles the press first, then the page is left.
  const Action back = Both(ACTION(cars, BackButtonPressed), screens.Back());
  const GaragePage page = AddGaragePage(screens, "carSelectionScreen", Term("Cars"), back);
  AddNameAndStanding(page, cars);
  AddTabs(page.tools, cars);
  AddActions(screens, page.actions, cars);
  cars.carsList = AddList<CustomizationPartsList>(page.shelf, kPictureListHeight);
  cars.carsList->listItemPrefab = {"Car", BuildPictureCell};
  AddAlerts(page.screen, cars);
  return page.screen;
}

}  // namespace qv
