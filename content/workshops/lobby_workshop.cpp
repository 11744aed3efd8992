/*
 * Builds the lobby scene: a car stand in a showroom, a camera, and four canvases held by one
 * LobbySceneManager. AddCarStand comes first, because the body kit buttons and the car list both
 * work on the menu it returns. The manager is made before the canvases, since their buttons call
 * back into it, and each canvas is then handed to it. The kit buttons go past the manager and
 * reach the car through the menu.
 */
#include "app/home/lobby_scene_manager.h"
#include "app/home/more_options_menu_manager.h"
#include "content/scenes/garage/rooms.h"
#include "content/screens/garage/garage_screens.h"
#include "content/screens/more_options.h"
#include "content/ui/behaviours.h"
#include "content/workshops/workshops.h"
#include "engine/render/camera.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/showroom/body_kit_changer.h"

namespace qv {
namespace {

// The car is looked up at the press, not here, so the buttons act on whichever car is active by
// then. With none there, a press does nothing.
Action ChangeKit(std::string name, CarSelectionMenu& cars, void (BodyKitChanger::*change)()) {
  return {std::move(name), [&cars, change] {
            if (cars.activeVehicleObject) std::invoke(change, cars.activeVehicleObject->Get<BodyKitChanger>());
          }};
}

Widget AddMainCanvas(const Screens& screens, LobbySceneManager& lobby, CarSelectionMenu& cars) {
  const Widget main = screens.Screen("mainSceneCanvas");
  Balances(main).At(Spot::TopRight);
  const Widget kits = main.Row().At(Spot::TopLeft);
  kits.IconButton(Icon::Left, ChangeKit("PrevKit", cars, &BodyKitChanger::PrevKit));
  kits.Heading(Term("Body kit"));
  kits.IconButton(Icon::Right, ChangeKit("NextKit", cars, &BodyKitChanger::NextKit));

  const Widget buttons = main.Row().At(Spot::Bottom);
  buttons.Button(Term("Cars"), Icon::Car, ACTION(lobby, CarSelectionClicked));
  buttons.Button(Term("Settings"), Icon::Settings, ACTION(lobby, OpenSettings));
  buttons.Button(Term("Free gifts"), Icon::Gift, ACTION(lobby, MoreOptionsMenuButtonClicked));
  buttons.PrimaryButton(Term("Drive"), Icon::Play, ACTION(lobby, OpenGameModeSelectionMenu));
  AddMoreOptions(main);
  lobby.moreOptionsMenuManager = main;
  return main;
}

Widget AddCarsCanvas(const Screens& screens, LobbySceneManager& lobby, CarSelectionMenu& cars) {
  const Widget canvas = AddCarSelectionScreen(screens, cars);
  // The button is found by its name, which must match the one that AddCarSelectionScreen gives it.
  canvas.Root().FindDescendant("OnBackButtonPressed")->Get<Button>()->onClick.Subscribe(lobby, [&lobby] {
    lobby.OpenMainScene();
  });
  return WhenShown(canvas, [&cars] { cars.UpdateCarsListWithCategory(CarSelectionMenu::kAll); });
}

}  // namespace

// The lobby's four canvases around the showroom, and the body kits of the car that stands there.
void Workshop::BuildLobby(Scene& scene) {
  CarSelectionMenu& cars = AddCarStand(scene);
  AddShowroom(scene, {cars.activeVehicleHolder});
  const Quat view = Euler(kShowroomView);
  // Backs 9 away along the view from a point 0.6 above the origin, so that point stays in the
  // middle of the picture whatever kShowroomView is. With no rotation the camera would stand at
  // (0, 0.6, -9).
  Object& eye = scene.Add("Camera", view * kForward * -9.f + kUp * 0.6f, view);
  eye.Add<Environment>().atmosphere = ShowroomLight();
  eye.Add<Camera>().fieldOfView = 30;

  const Screens screens(scene);
  screens.Manager().autoInit = false;
  auto& lobby = scene.Add("Lobby").Add<LobbySceneManager>();
  lobby.mainSceneCanvasGroup = AddMainCanvas(screens, lobby, cars);
  lobby.carSelectionCanvasGroup = AddCarsCanvas(screens, lobby, cars);
  lobby.settingsCanvasGroup =
      screens.AddPage("settingsCanvas", Term("Settings"), Backdrop::Veiled, ACTION(lobby, CloseSettings)).screen;
  lobby.gameModeSelectionCanvasGroup =
      screens.AddPage("gameModeSelectionCanvas", Term("Drive"), Backdrop::Veiled, ACTION(lobby, OpenMainScene)).screen;
}

}  // namespace qv
