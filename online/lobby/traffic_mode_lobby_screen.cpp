/*
 * Runs the traffic lobby: creating or joining a room by code, showing its seats, and loading the
 * map when the host starts. A request is noted in connectionType before the connection is checked,
 * so that RunPendingAction can repeat it. The view follows the room: UpdateView chooses between
 * the menu and the room, and ShowRoom fills the seats. Leaving a room ends in Close by way of
 * onLeftRoom.
 */
#include "online/lobby/traffic_mode_lobby_screen.h"

#include "app/scene_loader.h"
#include "engine/core/log.h"
#include "online/lobby/multiplayer_lobby_screen_manager.h"
#include "packages/localization/localization.h"
#include "packages/rooms/room_client.h"

namespace qv {

using namespace OnlineHelperTools;
using Keys = MultiplayerLobbyManager;

void TrafficModePlayerItem::UpdateState(int carID, std::string playerName, bool isHost) {
  carImage->sprite = ModeLobby::CarSprite(carID);
  playerNameText->text = std::move(playerName);
  hostIndicator->SetActive(isHost);
  defaultState->SetActive(true);
  loadingState->SetActive(false);
}

void TrafficModePlayerItem::SetToLoadingState() {
  defaultState->SetActive(false);
  loadingState->SetActive(true);
}

TrafficModeLobbyScreen::TrafficModeLobbyScreen()
    : ModeLobby({.mode = Keys::RoomPropertyValue_TrafficMode,
                 .maxPlayers = kMaxPlayers,
                 .code = {.letters = 3},
                 .scenes = SceneLoader::HighwayGameScenesBuildIndexes,
                 .mapKey = "ONLINE_TRAFFIC_MODE_MAP"}) {}

void TrafficModeLobbyScreen::OnEnable() {
  ModeLobby::OnEnable();
  WhileEnabled(Rooms().onLeftRoom, [this] { Close(); });
  // Someone who came in between the start and its announcement learns of it only this way.
  WhileEnabled(Rooms().onRoomPropertiesChanged, [this](const Properties&) { UpdateView(); });
  WhenMasterRaises(EventsCodes::LoadTrafficModeScene, [this] {
    // The event reaches the other players too, but one write is enough to mark the room.
    if (Rooms().IsMaster()) Rooms().SetRoomProperties({{Keys::RoomPropertyKey_IS_STARTED, true}});
    LoadGameScene();
  });
  locationSelector->OnTabSelected = [this](int index) { OnTrafficModeMapSelected(index); };
  locationSelector->SelectTab(SelectedMapLocation(), false);
}

void TrafficModeLobbyScreen::CreateRoom() {
  connectionType = ConnectionType::Create;
  if (ReadyOrConnect()) AwaitAnswer(Rooms().CreateRoom(GetRoomName(), GetRoomOptions(rules.maxPlayers, false)));
}

void TrafficModeLobbyScreen::JoinRoom(std::string roomName) {
  if (!AcceptsCode(roomName)) return;
  roomNameToConnect = std::move(roomName);
  connectionType = ConnectionType::Join;
  if (ReadyOrConnect()) AwaitAnswer(Rooms().JoinRoom(roomNameToConnect));
}

bool TrafficModeLobbyScreen::RunPendingAction() {
  switch (connectionType) {
    case ConnectionType::None: return false;
    case ConnectionType::Create: CreateRoom(); break;
    // JoinRoom takes its argument by value, so it gets a copy and can move it back into the same
    // field.
    case ConnectionType::Join: JoinRoom(roomNameToConnect); break;
  }
  return true;
}

void TrafficModeLobbyScreen::OnStartGameButtonClicked() {
  // Nothing is loaded here: the host, too, loads on receiving the event, so that all go the same
  // way.
  AwaitAnswer(Rooms().RaiseEvent(EventsCodes::LoadTrafficModeScene));
}

void TrafficModeLobbyScreen::LoadGameScene() { LoadRoomsMap(QZ_GamePlayHandler::OnlineMode::Traffic); }

void TrafficModeLobbyScreen::OnBackButtonClicked() {
  // Close follows from onLeftRoom once the room has been left.
  if (Rooms().InRoom()) return AwaitAnswer(Rooms().LeaveRoom());
  Close();
}

void TrafficModeLobbyScreen::Close() {
  Owner().SetActive(false);
  lobbyScreenManager->OnBackButtonPressed();
}

void TrafficModeLobbyScreen::UpdateView() {
  Log::Info("Updating View. InRoom: {}", Rooms().InRoom());
  // The presence of the key counts, not its value, so a traffic room must be created without it,
  // unlike a racing room, which begins with it as false.
  if (Rooms().InRoom() && Rooms().CurrentRoom()->properties.Has(Keys::RoomPropertyKey_IS_STARTED)) {
    AwaitAnswer(Rooms().LeaveRoom());
    gameAlreadyStartedMessage->SetActive(true);
  }
  mainMenu->SetActive(!Rooms().InRoom());
  roomMenu->SetActive(Rooms().InRoom());
  if (const Room* room = Rooms().CurrentRoom()) ShowRoom(*room);
}

void TrafficModeLobbyScreen::ShowRoom(const Room& room) {
  roomCodeText->text = room.name;
  for (size_t seat = 0; seat < playerItems.size(); ++seat) {
    // Seats follow the order of the room's players, the local one included: with two players and
    // four seats, seats 0 and 1 are filled and the others show as loading.
    if (seat < room.players.size()) {
      const RoomPlayer& player = *room.players[seat];
      playerItems[seat]->UpdateState(VehicleIdOf(player), NickNameOf(player), player.isMaster);
    } else {
      playerItems[seat]->SetToLoadingState();
    }
  }
  playerCountTitle->text =
      fmt::format("{}: {}/{}", Localization::Translate("Players"), room.PlayerCount(), room.maxPlayers);
  // Exactly one of the three is shown: alone, the call for more players; with company, the start
  // button for the host and the waiting title for the others.
  const bool hasCompany = room.PlayerCount() >= 2;
  morePlayersRequiredTitle->SetActive(!hasCompany);
  waitingForHostTitle->SetActive(hasCompany && !Rooms().IsMaster());
  startGameButton->SetActive(hasCompany && Rooms().IsMaster());
}

}  // namespace qv
