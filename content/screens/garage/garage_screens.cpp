/*
 * Puts the garage together: builds its screens, gives them to the GarageScreenManager, and adds
 * the main menu's ways in. Buttons open a screen by its name, so the names here must match those
 * the screens are built under. The stats panel lives on the overlay, apart from the pages, and the
 * promotion banner is made last because it needs the car selection screen.
 */
#include "content/screens/garage/garage_screens.h"

#include "app/home/garage_screen_manager.h"
#include "app/home/main_scene_promotion_view.h"
#include "content/screens/garage/pieces.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/screens/car_stats_view_controller.h"

namespace qv {
namespace {

using namespace Theme;

constexpr float kUnderHeader = 164;
constexpr Vec2 kBannerSize{400, 210};

// A slider that only shows.
Slider& AddLevel(const Widget& track, Color color) {
  // Just a track and a fill: no handle is made.
  const Widget level = track.Area().Filling();
  auto& slider = level.Add<Slider>();
  slider.fill = level.Plate(color, kRound).Filling();
  return slider;
}

CarStatsViewController::Stat AddStat(const Widget& panel, const std::string& name, const Phrase& title) {
  const Widget lines = panel.Column(kTightGap);
  const Widget words = lines.Row();
  words.Caption(title).Growing();
  const Widget value = words.Text().Named(name).TextSize(26);
  value.Get<Label>().wraps = false;
  const Widget track = lines.Plate(kTrack, kRound).Tall(10);
  // Both bars fill the same track and overlap, so the order they are made in matters: the green
  // difference first, the gold level after it.
  Slider& difference = AddLevel(track, kGood);
  return {AddLevel(track, kGold), difference, value};
}

Widget AddStatsPanel(const Widget& parent) {
  // The outer area is what starts hidden, and it is also what is returned; the panel inside stays
  // switched on, so showing the area is enough to reveal it.
  const Widget whole = parent.Area("carSpecsView").Filling().Hidden();
  const Widget panel = whole.Panel().Padded(26, 22).Spaced(14).Wide(440).At(Spot::TopRight, {kMargin, kUnderHeader});
  auto& stats = whole.Add<CarStatsViewController>();
  stats.view = panel;
  stats.maxSpeed = AddStat(panel, "maxSpeed", Term("Max Speed"));
  stats.torque = AddStat(panel, "torque", Term("Torque"));
  stats.braking = AddStat(panel, "braking", Term("Braking"));
  stats.weight = AddStat(panel, "weight", Term("Weight"));
  return whole;
}

// It shows the exclusive cars.
void AddPromotionBanner(const Widget& parent, const Widget& carSelectionScreen, CarSelectionMenu& cars) {
  const Widget banner = parent.Plate(kPanel).Sized(kBannerSize.x, kBannerSize.y).Clipped();
  auto& view = banner.Add<MainScenePromotionView>();
  banner.Pressable(ACTION(view, PromotionClicked));
  view.carSelectionScreen = carSelectionScreen;
  view.carSelectionMenu = cars;
  view.imageMain = banner.Picture().Sized(340, 170);
  view.image2 = banner.Picture().Sized(340, 170);
  banner.Caption(Term("Exclusive")).Tinted(kGold).At(Spot::TopLeft, {kGap, 12});

  const Widget dots = banner.Area("Dots").Sized(kBannerSize.x, 10).At(Spot::Bottom, {0, 12});
  view.dotsParent = dots;
  view.dotActiveColor = kGold;
  view.dotInActiveColor = kTrack;
  for (const Vehicle& car : PlayerVehiclesManager::Instance()->vehicles) {
    // Cars left out of the game are skipped even when exclusive. Each car that passes adds one
    // entry and one dot, so the dots and promotedVehicles keep the same order and count.
    if (car.type != Vehicle::Type::Exclusive || car.excludeFromGame) continue;
    view.promotedVehicles.push_back({LoadSprite(car.spritePath), car.id});
    dots.Plate(kTrack, kRound).Sized(10, 10).At(Spot::Left, {});
  }
  // Decided after the loop, when it is known whether there is anything to promote.
  if (view.promotedVehicles.empty()) banner.Hidden();
}

}  // namespace

void AddGarageScreens(const Screens& screens, const MainMenu& menu, const GarageStage& stage,
                      GarageScreenManager& hub) {
  const Widget carSelection = AddCarSelectionScreen(screens, stage.cars);
  hub.carSelectionScreen = carSelection;
  hub.carCustomizationScreen = AddCustomizationScreen(screens, stage.cars);
  hub.carUpdgradingScreen = AddUpgradesScreen(screens, stage.cars);
  // Not given to the hub: it is opened by name from the upgrades page.
  AddGearRatiosScreen(screens, stage.cars);
  hub.characterCustomizationScreen = AddSuitsScreen(screens, stage);
  hub.carSpecsView = AddStatsPanel(screens.Overlay());

  // The category is chosen before the screen opens, so the page comes up with it already set.
  menu.garage.Button(Term("Cars"), Icon::Car,
                     Both(ACTION(stage.cars, AutoSelectCategory), screens.Open("carSelectionScreen")));
  menu.garage.Button(Term("Customize"), Icon::Paint, screens.Open("carCustomizationScreen"));
  menu.garage.Button(Term("Upgrade"), Icon::Wrench, screens.Open("carUpdgradingScreen"));
  menu.garage.IconButton(Icon::Person, screens.Open("characterCustomizationScreen")).Plated(kButton).Sized(100, 100);
  AddPromotionBanner(menu.corner, carSelection, stage.cars);
}

}  // namespace qv
