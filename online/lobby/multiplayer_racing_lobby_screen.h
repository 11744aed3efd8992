/*
 * Declares the racing lobby screen and its player card. Button handlers start or join a room, and
 * the ModeLobby overrides supply what differs for racing, such as the pending request, the failure
 * message and the view. The race state, the list of players and the two clocks are a picture of
 * the current room that UpdateView and OnUpdate maintain, while the static record methods work on
 * stored preferences and need no screen.
 */
#pragma once

#include "engine/ui/input_field.h"
#include "online/lobby/mode_lobby.h"

namespace qv {

// A racer's card.
class RacingPlayerView : public Component {
 public:
  Ref<Image> carImage;
  Ref<Label> playerNameText;
  Ref<Object> versusView;  // these two may be missing
  Ref<Label> levelText;

  void UpdateView(std::string playerName, int carID, int level, bool showVersus);
  void Disable();

 protected:
  NEEDS_WIRING(carImage, playerNameText)
};

// Finds opponents, at random or by a code, and launches the race. It also keeps the record of the last ten races.
class MultiplayerRacingLobbyScreen : public ModeLobby {
 public:
  static constexpr int kMaxPlayers = 4;

  Ref<Object> mainMenu;  // outside a room, as is the map selection
  Ref<Object> mapSelectionMenu;
  Ref<UITabManager> locationSelector;
  Ref<InputField> joinRaceWithFriendsInputField;
  Ref<Object> messageConnectionFailed;
  Ref<Label> winRateText;

  Ref<Object> roomCodeView;
  Ref<Label> roomCodeTextView;
  Ref<Object> raceAgainstFriendsSubtitle;
  Ref<Object> morePlayersRequiredText;
  Ref<Object> waitingForHostToStartText;
  Ref<Label> timerText;
  Ref<Label> countdownText;
  Ref<Object> preparingToLoadAnimationView;

  Ref<Object> goBackButton;
  Ref<Object> startRaceButton;
  Ref<Object> cancleRaceButton;
  Ref<Object> raceWithFriendsButton;
  Ref<Object> inviteFriendsButton;

  std::vector<Ref<RacingPlayerView>> playerViews;  // the local player's first
  // Matched by index with playerViews, so it must be at least as long; ShowPlayers leaves entry 0
  // alone.
  std::vector<Ref<Object>> playerViewsBackgrounds;

  MultiplayerRacingLobbyScreen();

  // ---- The record

  static int NumberOfRacesParticipated();
  // Raise the count before calling AddRaceState, which derives its slot from it.
  static void SetNumberOfRacesParticipated(int count);
  static void AddRaceState(bool won);  // of the race last counted
  static int GetWinRate();             // wins in the last ten races; -1 until there have been ten

  static std::string GetWinRateString() { return GetOtherPlayerWinRateString(GetWinRate()); }

  // Takes a number as GetWinRate returns it, also when it is another player's; a negative one is
  // shown as dashes.
  static std::string GetOtherPlayerWinRateString(int winRate);

  // ---- Buttons

  void OnStartRaceButtonClicked();
  void OnCancelRaceButtonClicked();

  void OnCreateRaceWithFriendsButtonClicked() { CreateRacingRoomWithFriends(); }

  void OnJoinRaceWithFriendsButtonClicked() { JoinRaceWithFriends(); }

  void OnInviteFriendsButtonClicked() { OnlineHelperTools::ShareGameInvitation(); }

  void OnTrafficModeMapSelected(int tabIndex) { StoreMap(tabIndex); }

 protected:
  NEEDS_WIRING(lobbyManager, mainMenu, mapSelectionMenu, locationSelector, joinRaceWithFriendsInputField,
               messageJoinRoomFailed, messageConnectionFailed, winRateText, roomCodeView, roomCodeTextView,
               raceAgainstFriendsSubtitle, morePlayersRequiredText, waitingForHostToStartText, timerText, countdownText,
               preparingToLoadAnimationView, goBackButton, startRaceButton, cancleRaceButton, raceWithFriendsButton,
               inviteFriendsButton)
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  // kStateNames lists these in the same order. Opponents coming and going move the state between
  // the middle two, and only being outside a room ends the last.
  enum class RaceState { None, SearchingForAnOpponent, WaitingForCountDown, PreparingToLoadTheScene };
  enum class ConnectionType { None, JoinRandomRace, RaceWithFriendsCreate, RaceWithFriendsJoin };

  // UpdateState sets countdownTime back to this whenever the state changes, so each countdown
  // starts in full.
  static constexpr float waitTimeBeforeStart = 9;  // seconds

  int SelectedMapLocation() const { return StoredMap(); }

  std::string GetRoomName() const { return rules.code.Draw(); }

  RoomOptions GetRoomOptions(int maxPlayers, bool isVisible) const;
  void JoinRandomRace();
  void CreateRacingRoomWithFriends();
  void JoinRaceWithFriends();

  void PrepareToLoad();
  Routine SendLoadSceneEvent();
  void LoadGameScene();

  void UpdateView() override;
  void UpdateState();
  void ShowControls();
  void ShowPlayers();
  void ShowClocks();

  bool RunPendingAction() override;

  void DropPendingAction() override { connectionType = ConnectionType::None; }

  Object& CreateFailedMessage() const override { return *messageConnectionFailed; }

  void OnOutOfRoom() override;

  RaceState raceState = RaceState::None;
  ConnectionType connectionType = ConnectionType::None;
  // As of the last UpdateView; empty outside a room.
  std::vector<PlayerHandle> players;  // the others
  // Set before the room is asked for and cleared by OnOutOfRoom. It turns off the clocks and
  // leaves the start to the host.
  bool IsFriendsRace = false;
  // Keeps the announcement from being started twice during one stay in a room.
  bool hasLaunched = false;
  float timerTime = 0;  // seconds searched
  float countdownTime = waitTimeBeforeStart;
};

}  // namespace qv
