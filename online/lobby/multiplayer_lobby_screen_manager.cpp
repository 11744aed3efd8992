#include "online/lobby/multiplayer_lobby_screen_manager.h"

#include "app/ui/ui_manager.h"
#include "online/lobby/traffic_mode_lobby_screen.h"
#include "packages/rooms/room_client.h"

namespace qv {

void MultiplayerLobbyScreenManager::OnEnable() { Open(GameMode::None); }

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
    lobbyManager->DisconnectFromMaster();
    UIManager::Instance()->OnBackButtonPressed();
  } else if (MenuTrafficMode->ActiveInHierarchy()) {
    trafficModeLobbyScreen->OnBackButtonClicked();
  } else {
    if (Rooms().LeaveRoom()) lobbyManager->EnableLoadingView(true);
    Open(GameMode::None);
  }
}

}  // namespace qv
