/*
 * Declares the traffic lobby screen and the item for one of its seats. The button handlers lead to
 * CreateRoom and JoinRoom, the inherited hooks repeat or drop a request that is waiting, and
 * UpdateView and ShowRoom turn the room's state into what is seen.
 */
#pragma once

#include "engine/ui/input_field.h"
#include "online/lobby/mode_lobby.h"

namespace qv {

class MultiplayerLobbyScreenManager;

// One seat of a traffic room.
class TrafficModePlayerItem : public Component {
 public:
  Ref<Image> carImage;
  Ref<Label> playerNameText;
  Ref<Object> hostIndicator;
  Ref<Object> loadingState;  // while it is empty
  Ref<Object> defaultState;

  void UpdateState(int carID, std::string playerName, bool isHost);
  void SetToLoadingState();

 protected:
  NEEDS_WIRING(carImage, playerNameText, hostIndicator, loadingState, defaultState)
};

// Gathers friends in a private room, by its code, to drive through the same traffic.
class TrafficModeLobbyScreen : public ModeLobby {
 public:
  static constexpr int kMaxPlayers = 4;

  Ref<MultiplayerLobbyScreenManager> lobbyScreenManager;
  Ref<Object> mainMenu;
  Ref<InputField> roomNameInputField;
  Ref<UITabManager> locationSelector;
  Ref<Object> messageConnectionFailed;
  Ref<Object> gameAlreadyStartedMessage;

  Ref<Object> roomMenu;
  Ref<Label> roomCodeText;
  Ref<Label> playerCountTitle;
  // ShowRoom fills only as many seats as are listed here, so fewer than kMaxPlayers would leave
  // players out of sight.
  std::vector<Ref<TrafficModePlayerItem>> playerItems;
  Ref<Object> startGameButton;
  Ref<Object> morePlayersRequiredTitle;
  Ref<Object> waitingForHostTitle;

  TrafficModeLobbyScreen();

  void OnCreateButtonClicked() { CreateRoom(); }

  void OnJoinButtonClicked() { JoinRoom(roomNameInputField->Text()); }

  void OnTrafficModeMapSelected(int tabIndex) { StoreMap(tabIndex); }

  void OnStartGameButtonClicked();
  void OnBackButtonClicked();

 protected:
  NEEDS_WIRING(lobbyScreenManager, lobbyManager, mainMenu, roomNameInputField, locationSelector, messageJoinRoomFailed,
               messageConnectionFailed, gameAlreadyStartedMessage, roomMenu, roomCodeText, playerCountTitle,
               startGameButton, morePlayersRequiredTitle, waitingForHostTitle)
  void OnEnable() override;

 private:
  enum class ConnectionType { None, Create, Join };

  int SelectedMapLocation() const { return StoredMap(); }

  std::string GetRoomName() const { return rules.code.Draw(); }

  RoomOptions GetRoomOptions(int maxPlayers, bool isVisible) const { return BasicRoomOptions(maxPlayers, isVisible); }

  // Asks for a room that is not visible, so friends need its code to come in.
  void CreateRoom();
  void JoinRoom(std::string roomName);
  void LoadGameScene();
  // Runs when the room has been left, and directly from the back button outside a room.
  void Close();
  void ShowRoom(const Room& room);

  bool RunPendingAction() override;

  void DropPendingAction() override { connectionType = ConnectionType::None; }

  Object& CreateFailedMessage() const override { return *messageConnectionFailed; }

  void UpdateView() override;

  ConnectionType connectionType = ConnectionType::None;
  // Kept apart from the input field, so that a repeated join uses the code first asked for even if
  // the text has changed.
  std::string roomNameToConnect;
};

}  // namespace qv
