/*
 * Holds the wiring and the state for moving between the mode choice and the traffic, race and open
 * world menus. The three public openers differ only in the GameMode they hand to Open.
 */
#pragma once

#include "engine/scene/object.h"

namespace qv {

class MultiplayerLobbyManager;
class TrafficModeLobbyScreen;

// Switches the online screen between the choice of a mode and the three lobbies.
class MultiplayerLobbyScreenManager : public Component {
 public:
  enum class GameMode { None, Traffic, Race, OpenWorld };

  Ref<MultiplayerLobbyManager> lobbyManager;
  Ref<TrafficModeLobbyScreen> trafficModeLobbyScreen;
  Ref<Object> MenuTrafficMode;
  Ref<Object> MenuRaceMode;
  Ref<Object> MenuOpenWorldMode;
  Ref<Object> modeSelectionMenu;
  Ref<Object> screenTitleView;

  void OpenMenuTrafficMode() { Open(GameMode::Traffic); }

  void OpenMenuRaceMode() { Open(GameMode::Race); }

  void OpenMenuOpenWorldMode() { Open(GameMode::OpenWorld); }

  // TrafficModeLobbyScreen::Close calls this after hiding its own screen, both when a room has
  // been left and when back is pressed outside one.
  void OnBackButtonPressed();
  void UpdateView();

 protected:
  NEEDS_WIRING(lobbyManager, trafficModeLobbyScreen, MenuTrafficMode, MenuRaceMode, MenuOpenWorldMode,
               modeSelectionMenu, screenTitleView)
  void OnEnable() override;

 private:
  Routine PublishCar();
  void Open(GameMode mode);

  GameMode currentGameMode = GameMode::None;
};

}  // namespace qv
