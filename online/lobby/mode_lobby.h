#pragma once

#include <span>

#include "app/ui/widgets/ui_tabs.h"
#include "engine/ui/image.h"
#include "gameplay/run/game_play_handler.h"
#include "online/lobby/multiplayer_lobby_manager.h"
#include "online/online_helper_tools.h"

namespace qv {

// What the three lobbies share: a stored map, a room action that waits for the connection, and the way into the game.
class ModeLobby : public Component {
 public:
  Ref<MultiplayerLobbyManager> lobbyManager;
  Ref<Object> messageJoinRoomFailed;

  // The picture of one of the catalogue's cars.
  static Sprite CarSprite(int carID);

  void OnCopyRoomCodeButtonClicked();
  void OnShareRoomCodeButtonClicked();

 protected:
  struct Rules {
    int mode;  // the room property's value
    int maxPlayers;
    OnlineHelperTools::RoomCode code;
    std::span<const int> scenes;
    const char* mapKey;  // of the preference
    int defaultMap = 0;
  };

  explicit ModeLobby(const Rules& rules) : rules(rules) {}

  void OnEnable() override;

  void OnDisable() override { DropPendingAction(); }

  // False when there is none.
  virtual bool RunPendingAction() = 0;
  virtual void DropPendingAction() = 0;

  virtual Object& CreateFailedMessage() const = 0;

  virtual void UpdateView() {}

  virtual void OnJoinedRoom() {}

  // The room was left, lost or refused.
  virtual void OnOutOfRoom() {}

  // Shows the loading view. When the service is not ready it connects, and the pending action is run again then.
  bool ReadyOrConnect();

  // Keeps the loading view up only if the request has gone off, and so will be answered.
  void AwaitAnswer(bool asked) { lobbyManager->EnableLoadingView(asked); }

  // False, with the message shown, for a text that cannot be a code of this mode.
  bool AcceptsCode(std::string_view typed);

  // Runs `handler` on that event from the master.
  void WhenMasterRaises(int code, std::function<void()> handler);

  int StoredMap() const;
  void StoreMap(int index) const;
  RoomOptions BasicRoomOptions(int maxPlayers, bool isVisible) const;

  // What comes for the new scene waits until that scene lets the queue run again.
  void LoadRoomsMap(QZ_GamePlayHandler::OnlineMode onlineMode);

  const Rules rules;

 private:
  void Settle(void (ModeLobby::*then)());
};

}  // namespace qv
