/*
 * Builds the main menu's own parts, which are the balances, the car's name and the Drive button,
 * and returns empty rows and columns in the corners for other features to fill. The screen is
 * registered with both the screen manager and the hub.
 */
#include "content/screens/home/main_menu.h"

#include "app/home/garage_screen_manager.h"
#include "app/player_vehicles_manager.h"
#include "content/ui/behaviours.h"

namespace qv {
namespace {

using namespace Theme;

// The rewards column and the status row share the top left corner; this offset starts the column
// lower down, clear of the row.
constexpr float kRewardsTop = 210;

void AddCarName(const Widget& parent) {
  const Widget lines = parent.Column(0);
  lines.Caption(Term("Your car"));
  const Widget name = lines.Title().Named("CarName").TextSize(72).Shadowed();
  // Read anew at each showing, since another car may have been selected in the meantime.
  WhenShown(name, [&label = name.Get<Label>()] {
    label.text = PlayerVehiclesManager::Instance()->SelectedOrDefaultVehicle().DisplayName();
  });
}

}  // namespace

MainMenu AddMainMenu(const Screens& screens, GarageScreenManager& hub) {
  const Widget screen = screens.Screen("screenMainMenu");
  screens.Manager().mainScreen = hub.screenMainMenu = screen;

  const Widget right = screen.Column().Aligned(Align::End).At(Spot::TopRight);
  const Widget balances = Balances(right);
  // Relies on the order of children in Balances: cash first, premium last.
  hub.defaultCashGo = balances.Root().Children().front();
  hub.premiumCashGo = balances.Root().Children().back();

  const Widget car = screen.Column().Aligned(Align::Start).At(Spot::BottomLeft);
  AddCarName(car);
  screen.HeroButton(Term("Drive"), Icon::Play, screens.Open("screenGameModeSelection"))
      .At(Spot::BottomRight)
      .Shortcut(Key::Return);

  const Widget status = screen.Row().At(Spot::TopLeft);
  hub.playerExperienceGO = status;
  return {.screen = screen,
          .status = status,
          .rewards = screen.Column().Aligned(Align::Start).At(Spot::TopLeft, {kMargin, kRewardsTop}),
          .corner = right.Column().Aligned(Align::End),
          .garage = car.Row()};
}

}  // namespace qv
