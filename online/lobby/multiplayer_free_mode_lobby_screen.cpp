/*
 * Turns the open-world lobby's buttons into room requests that survive a wait for the connection.
 * JoinRoom and CreateRoom note the kind of request before they check the connection, and
 * RunPendingAction calls the matching button handler again once connected. The repeat reads the
 * controls afresh, so what the screen shows at that moment counts. Beside that, the screen stores
 * the chosen location and refreshes the count of players online.
 */
#include "online/lobby/multiplayer_free_mode_lobby_screen.h"

#include "app/scene_loader.h"
#include "packages/localization/localization.h"
#include "packages/rooms/room_client.h"

namespace qv {

// Map positions count from 0, so the default of 1 is the second open world in the list.
MultiplayerFreeModeLobbyScreen::MultiplayerFreeModeLobbyScreen()
    : ModeLobby({.mode = MultiplayerLobbyManager::RoomPropertyValue_FreeDriveMode,
                 .maxPlayers = 15,
                 .code = {.letters = 4},
                 .scenes = SceneLoader::OpenWorldGameScenesBuildIndexes,
                 .mapKey = "ONLINE_OPEN_WORLD_LOCATION_INDEX",
                 .defaultMap = 1}) {}

void MultiplayerFreeModeLobbyScreen::OnEnable() {
  ModeLobby::OnEnable();
  locationsTabSelector->OnTabSelected = [this](int index) { OnLocationSelected(index); };
  locationsTabSelector->SelectTab(SelectedLocation(), false);
  ShowPlayersOnline();
}

void MultiplayerFreeModeLobbyScreen::OnStart() {
  makeRoomPrivateSwitch->isEnabled = true;
  makeRoomPrivateSwitch->Switch(false);
}

void MultiplayerFreeModeLobbyScreen::OnStep() {
  waitTime -= Clock::kStep;
  if (waitTime > 0) return;
  // The wait starts over at the full interval, and what the last step took it below zero is
  // dropped.
  waitTime = kCountInterval;
  ShowPlayersOnline();
}

void MultiplayerFreeModeLobbyScreen::ShowPlayersOnline() {
  const int count = Rooms().PlayersOnline();
  // A count of 0 is shown as dots rather than as a number.
  serverStatsText->text = Localization::Translate("Players Online") + ": " + (count ? std::to_string(count) : "...");
}

void MultiplayerFreeModeLobbyScreen::OnCreateSessionButtonClicked() {
  CreateRoom(GetCustomSessionName(), rules.maxPlayers, !makeRoomPrivateSwitch->isEnabled);
}

void MultiplayerFreeModeLobbyScreen::OnJoinSessionByNameButtonClicked() {
  // JoinRoom takes an empty name for a quick game, so the typed text has to pass as a code first.
  if (AcceptsCode(sessionNameInputField->Text())) JoinRoom(sessionNameInputField->Text());
}

void MultiplayerFreeModeLobbyScreen::JoinRoom(const std::string& roomName) {
  // Set before ReadyOrConnect, or the connected handler would find no action to repeat.
  connectionType = roomName.empty() ? ConnectionType::QuickGame : ConnectionType::Join;
  if (!ReadyOrConnect()) return;
  if (!roomName.empty()) return AwaitAnswer(Rooms().JoinRoom(roomName));
  const RoomOptions options = GetRoomOptions(rules.maxPlayers, true);
  // The properties passed first ask for a room of the same mode and map; the drawn name and the
  // options are for the room made when none is found.
  AwaitAnswer(Rooms().JoinRandomOrCreateRoom(options.properties, GetCustomSessionName(), options));
}

void MultiplayerFreeModeLobbyScreen::CreateRoom(const std::string& roomName, int maxPlayers, bool isVisible) {
  connectionType = ConnectionType::Create;
  if (ReadyOrConnect()) AwaitAnswer(Rooms().CreateRoom(roomName, GetRoomOptions(maxPlayers, isVisible)));
}

bool MultiplayerFreeModeLobbyScreen::RunPendingAction() {
  switch (connectionType) {
    case ConnectionType::None: return false;
    case ConnectionType::Create: OnCreateSessionButtonClicked(); break;
    // The typed code is checked again here, as the player may have changed it during the wait.
    case ConnectionType::Join: OnJoinSessionByNameButtonClicked(); break;
    case ConnectionType::QuickGame: OnQuckGameButtonClicked(); break;
  }
  return true;
}

}  // namespace qv
