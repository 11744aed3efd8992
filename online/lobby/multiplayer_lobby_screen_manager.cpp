/*
 * Switches the online screen between the choice of mode and the three lobbies. Open records the
 * mode, and UpdateView shows the one menu that matches it. On opening, the screen also waits for
 * the garage's car and publishes it in the player's properties. Back leads from a lobby to the
 * choice of mode, and from there out of the screen.
 */
#include "online/lobby/multiplayer_lobby_screen_manager.h"

#include "app/ui/ui_manager.h"
#include "garage/screens/car_selection_menu.h"
#include "online/lobby/traffic_mode_lobby_screen.h"
#include "online/online_helper_tools.h"
#include "packages/rooms/room_client.h"

namespace qv {

void MultiplayerLobbyScreenManager::OnEnable() {
  Open(GameMode::None);
  StartRoutine(PublishCar());
}

// Back from an online drive, this screen opens before the garage has its car.
Routine MultiplayerLobbyScreenManager::PublishCar() {
  const Ref<CarSelectionMenu> garage = Scenes::Find<CarSelectionMenu>();
  while (!garage->activeVehicleController) co_await NextFrame();
  OnlineHelperTools::UpdatePlayerProperties(*garage->activeVehicleController);
}

void MultiplayerLobbyScreenManager::Open(GameMode mode) {
  currentGameMode = mode;
  UpdateView();
}

void MultiplayerLobbyScreenManager::UpdateView() {
  modeSelectionMenu->SetActive(currentGameMode == GameMode::None);
  MenuTrafficMode->SetActive(currentGameMode == GameMode::Traffic);
  MenuRaceMode->SetActive(currentGameMode == GameMode::Race);
  MenuOpenWorldMode->SetActive(currentGameMode == GameMode::OpenWorld);
  screenTitleView->SetActive(currentGameMode != GameMode::Race);
}

void MultiplayerLobbyScreenManager::OnBackButtonPressed() {
  if (currentGameMode == GameMode::None) {
    // Going back from the choice of mode leaves online play, so the connection is dropped too.
    lobbyManager->DisconnectFromMaster();
    UIManager::Instance()->OnBackButtonPressed();
  } else if (MenuTrafficMode->ActiveInHierarchy()) {
    // The traffic lobby handles its own way back, so the mode is not changed here.
    trafficModeLobbyScreen->OnBackButtonClicked();
  } else {
    // The loading view goes up only when there is a room to leave; otherwise there is nothing to
    // wait for.
    if (Rooms().LeaveRoom()) lobbyManager->EnableLoadingView(true);
    Open(GameMode::None);
  }
}

}  // namespace qv
