/*
 * Builds the page for choosing the driver's suit, and gives its CharacterCustomizationScreen the
 * driver, the camera and two views to move between, one of the car and one of the driver.
 */
#include "content/scenes/garage/rooms.h"
#include "content/screens/garage/garage_screens.h"
#include "content/screens/garage/pieces.h"
#include "garage/screens/character_customization_screen.h"
#include "garage/showroom/garage_camera.h"

namespace qv {

Widget AddSuitsScreen(const Screens& screens, const GarageStage& stage) {
  const GaragePage page = AddGaragePage(screens, "characterCustomizationScreen", Term("Racing suit"), screens.Back());
  auto& screen = page.screen.Add<CharacterCustomizationScreen>();
  screen.characterCustomizer = stage.driver.GetInChildren<CharacterCustomizer>();
  screen.garageCamera = stage.camera;
  screen.cameraCarTargetTransform = stage.carTarget;
  screen.cameraTargetRotationForCar = kShowroomView;
  // A child of the driver, 0.7 above its origin, so the camera's target goes wherever the driver
  // does.
  screen.cameraCharacterTargetTransform = stage.driver.AddChild("Camera Target", {0, 0.7f, 0});
  screen.cameraTargetRotation = {5, 176, 0};

  screen.customizationOptionsList = AddList<CharacterCustomization_List>(page.shelf, kPictureListHeight);
  screen.customizationOptionsList->listItemPrefab = {"Suit", BuildPictureCell};
  screen.customizationOptionsList->cellViewSize = 286;
  const Offer offer = AddOffer(page.actions, ACTION(screen, BuyButtonClicked));
  screen.buyView = offer.whole;
  screen.price = offer.price;

  // One area holds both veil and warning, so a single call hides the two together.
  const Widget alert = page.screen.Area("notEnoughCurrencyAlert").Filling().Hidden();
  screen.notEnoughCurrencyAlert = alert;
  alert.Veil();
  // The widget is captured by copy, as the local one ends with this function.
  MoneyLackPanel(alert, {"CloseMoneyLackAlert", [alert] { alert.Hidden(); }});
  return page.screen;
}

}  // namespace qv
