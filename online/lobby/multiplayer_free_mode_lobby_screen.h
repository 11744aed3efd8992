/*
 * Declares the open-world lobby screen, whose public handlers belong to its buttons and whose
 * overrides are called by the base lobby. `connectionType` links the two: a request sets it,
 * RunPendingAction repeats what it names, and DropPendingAction clears it.
 */
#pragma once

#include "app/ui/widgets/toggle_switch.h"
#include "engine/ui/input_field.h"
#include "online/lobby/mode_lobby.h"

namespace qv {

// The way into an open world with others: a quick game, a room of one's own, or a friend's by its code.
class MultiplayerFreeModeLobbyScreen : public ModeLobby {
 public:
  Ref<Label> serverStatsText;
  Ref<UITabManager> locationsTabSelector;
  Ref<ToggleSwitch> makeRoomPrivateSwitch;
  Ref<InputField> sessionNameInputField;
  Ref<Object> messageCreateRoomFailed;

  MultiplayerFreeModeLobbyScreen();

  void OnQuckGameButtonClicked() { JoinRoom({}); }

  void OnCreateSessionButtonClicked();
  void OnJoinSessionByNameButtonClicked();

  void OnInviteFriendButtonClicked() { OnlineHelperTools::ShareGameInvitation(); }

  // Stored at once, so that the options of the next room, which read the stored map, already use
  // it.
  void OnLocationSelected(int index) { StoreMap(index); }

 protected:
  NEEDS_WIRING(lobbyManager, serverStatsText, locationsTabSelector, makeRoomPrivateSwitch, sessionNameInputField,
               messageJoinRoomFailed, messageCreateRoomFailed)
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

 private:
  enum class ConnectionType { None, Create, Join, QuickGame };

  static constexpr float kCountInterval = 5;  // seconds

  int SelectedLocation() const { return StoredMap(); }

  // Drawn anew on each call, so a creation repeated after connecting does not reuse the first
  // code.
  std::string GetCustomSessionName() const { return rules.code.Draw(); }

  RoomOptions GetRoomOptions(int maxPlayers, bool isVisible) const { return BasicRoomOptions(maxPlayers, isVisible); }

  void JoinRoom(const std::string& roomName);  // a quick game, without a name
  void CreateRoom(const std::string& roomName, int maxPlayers, bool isVisible);
  void ShowPlayersOnline();

  bool RunPendingAction() override;

  void DropPendingAction() override { connectionType = ConnectionType::None; }

  Object& CreateFailedMessage() const override { return *messageCreateRoomFailed; }

  // A room created, joined by code or found by a quick game leads here alike, after the pending
  // action has been dropped.
  void OnJoinedRoom() override { LoadRoomsMap(QZ_GamePlayHandler::OnlineMode::None); }

  // With None the base has nothing to repeat and hides the loading view on connecting.
  ConnectionType connectionType = ConnectionType::None;
  // Starts at the full interval, since OnEnable has already shown a first count.
  float waitTime = kCountInterval;
};

}  // namespace qv
