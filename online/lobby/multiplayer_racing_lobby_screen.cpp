/*
 * Runs the racing lobby from the search for opponents to the loading of the map, and keeps the win
 * record in Prefs. UpdateView is the hub: it copies the other players out of the room, lets
 * UpdateState derive the race state from them, and shows controls, clocks and cards to match. A
 * countdown or the host's click moves the state to PreparingToLoadTheScene, whereupon the master
 * closes the room and, after a delay, raises an event. The scene is loaded only on that event.
 */
#include "online/lobby/multiplayer_racing_lobby_screen.h"

#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "packages/localization/localization.h"
#include "packages/rooms/room_client.h"
#include "progression/levels/experience.h"

namespace qv {

using namespace OnlineHelperTools;
using Keys = MultiplayerLobbyManager;
using Localization::Translate;

namespace {

constexpr char kRacesKey[] = "NUMBER_OF_RACES_PARTICIPATED";
constexpr int kRecordLength = 10;
constexpr float kLaunchDelay = 2;  // seconds
// Indexed by the number of a RaceState, so the names must keep the order of that enum.
constexpr std::array kStateNames{"None", "SearchingForAnOpponent", "WaitingForCountDown", "PreparingToLoadTheScene"};

std::string ResultKey(int slot) { return fmt::format("Race_Result_IsWon_{}", slot); }

}  // namespace

void RacingPlayerView::UpdateView(std::string playerName, int carID, int level, bool showVersus) {
  playerNameText->text = std::move(playerName);
  carImage->sprite = ModeLobby::CarSprite(carID);
  if (levelText) levelText->text = std::to_string(level);
  if (versusView) versusView->SetActive(showVersus);
  Owner().SetActive(true);
}

void RacingPlayerView::Disable() {
  if (versusView) versusView->SetActive(false);
  Owner().SetActive(false);
}

MultiplayerRacingLobbyScreen::MultiplayerRacingLobbyScreen()
    : ModeLobby({.mode = Keys::RoomPropertyValue_RacingMode,
                 .maxPlayers = kMaxPlayers,
                 .code = {.letters = 2},
                 .scenes = SceneLoader::HighwayGameScenesBuildIndexes,
                 .mapKey = "ONLINE_RACING_MODE_MAP"}) {}

// ---- The record

int MultiplayerRacingLobbyScreen::NumberOfRacesParticipated() { return Prefs::GetInt(kRacesKey); }

void MultiplayerRacingLobbyScreen::SetNumberOfRacesParticipated(int count) { Prefs::SetInt(kRacesKey, count); }

// The record is a ring of ten slots, and the race must be counted before its result is added: with
// a count of 13 the slot is (13 - 1) % 10 = 2, which overwrites the result of race 3.
void MultiplayerRacingLobbyScreen::AddRaceState(bool won) {
  Prefs::SetBool(ResultKey((NumberOfRacesParticipated() - 1) % kRecordLength), won);
}

int MultiplayerRacingLobbyScreen::GetWinRate() {
  // Below ten races some slots have not been written yet, so no rate is given. From ten on all are
  // in use, and as they are only summed, it does not matter where the ring begins.
  if (NumberOfRacesParticipated() < kRecordLength) return -1;
  int wins = 0;
  for (int slot = 0; slot < kRecordLength; ++slot) wins += Prefs::GetBool(ResultKey(slot));
  return wins;
}

std::string MultiplayerRacingLobbyScreen::GetOtherPlayerWinRateString(int winRate) {
  return Translate("Win Rate") + (winRate < 0 ? ": --" : fmt::format(": {}/{}", winRate, kRecordLength));
}

// ---- Finding a room

void MultiplayerRacingLobbyScreen::OnEnable() {
  ModeLobby::OnEnable();
  WhileEnabled(Rooms().onJoinedRoom, [] { Log::Info("RacingScreen | OnJoinedRoom"); });
  WhileEnabled(Rooms().onPlayerEntered, [](const PlayerHandle&) { Log::Info("RacingScreen | OnPlayerEnteredRoom"); });
  WhileEnabled(Rooms().onPlayerLeft, [](const PlayerHandle&) { Log::Info("RacingScreen | OnPlayerLeft"); });
  WhileEnabled(Rooms().onLeftRoom, [this] {
    Log::Info("RacingScreen | OnLeftRoom");
    OnOutOfRoom();
    UpdateView();
  });
  WhenMasterRaises(EventsCodes::LoadRacingModeScene, [this] { LoadGameScene(); });
  locationSelector->OnTabSelected = [this](int index) { OnTrafficModeMapSelected(index); };
  locationSelector->SelectTab(SelectedMapLocation(), false);
  winRateText->text = GetWinRateString();
}

void MultiplayerRacingLobbyScreen::OnDisable() {
  ModeLobby::OnDisable();
  OnOutOfRoom();
}

void MultiplayerRacingLobbyScreen::OnOutOfRoom() {
  // These flags belong to one stay in a room. Stopping the routines matters when the player leaves
  // within kLaunchDelay: SendLoadSceneEvent must not go on to raise its event.
  IsFriendsRace = hasLaunched = false;
  StopRoutines();
}

RoomOptions MultiplayerRacingLobbyScreen::GetRoomOptions(int maxPlayers, bool isVisible) const {
  RoomOptions options = BasicRoomOptions(maxPlayers, isVisible);
  // JoinRandomRace filters on this key, so a new room must carry it as false and name it among its
  // lobby keys.
  options.properties.Set(Keys::RoomPropertyKey_IS_STARTED, false);
  options.lobbyKeys.push_back(Keys::RoomPropertyKey_IS_STARTED);
  return options;
}

// The map is not in the filter: the race is run on that of whoever came first.
void MultiplayerRacingLobbyScreen::JoinRandomRace() {
  // Noted before the connection is checked, so that RunPendingAction can repeat the request if
  // ReadyOrConnect returns false.
  connectionType = ConnectionType::JoinRandomRace;
  if (!ReadyOrConnect()) return;
  const Properties filter{{Keys::RoomPropertyKey_MODE, rules.mode}, {Keys::RoomPropertyKey_IS_STARTED, false}};
  AwaitAnswer(Rooms().JoinRandomOrCreateRoom(filter, {}, GetRoomOptions(rules.maxPlayers, true)));
}

void MultiplayerRacingLobbyScreen::CreateRacingRoomWithFriends() {
  connectionType = ConnectionType::RaceWithFriendsCreate;
  IsFriendsRace = true;
  if (ReadyOrConnect()) AwaitAnswer(Rooms().CreateRoom(GetRoomName(), GetRoomOptions(rules.maxPlayers, false)));
}

void MultiplayerRacingLobbyScreen::JoinRaceWithFriends() {
  // A refused code leaves connectionType and IsFriendsRace as they were. The field is read anew
  // when RunPendingAction repeats the join.
  if (!AcceptsCode(joinRaceWithFriendsInputField->Text())) return;
  connectionType = ConnectionType::RaceWithFriendsJoin;
  IsFriendsRace = true;
  if (ReadyOrConnect()) AwaitAnswer(Rooms().JoinRoom(joinRaceWithFriendsInputField->Text()));
}

bool MultiplayerRacingLobbyScreen::RunPendingAction() {
  switch (connectionType) {
    case ConnectionType::None: return false;
    case ConnectionType::JoinRandomRace: JoinRandomRace(); break;
    case ConnectionType::RaceWithFriendsCreate: CreateRacingRoomWithFriends(); break;
    case ConnectionType::RaceWithFriendsJoin: JoinRaceWithFriends(); break;
  }
  return true;
}

// Inside a room ShowControls offers this button only to the host of a friends race with company,
// so a click there means start now; outside it means find a random race.
void MultiplayerRacingLobbyScreen::OnStartRaceButtonClicked() { Rooms().InRoom() ? PrepareToLoad() : JoinRandomRace(); }

void MultiplayerRacingLobbyScreen::OnCancelRaceButtonClicked() {
  if (Rooms().LeaveRoom()) lobbyManager->EnableLoadingView(true);
}

// ---- Launching

void MultiplayerRacingLobbyScreen::OnUpdate() {
  if (IsFriendsRace || !Rooms().InRoom()) return;
  // The texts are rewritten only when a shown whole second changes: a countdown going from 8.4 to
  // 8.3 stays at 9, while one going from 8.01 to 7.99 turns from 9 to 8.
  const auto shown = [this] { return std::pair(int(timerTime), std::ceil(countdownTime)); };
  const auto before = shown();
  if (raceState == RaceState::SearchingForAnOpponent) timerTime += Clock::Delta();
  // The time is taken off only in this state, and PrepareToLoad leaves the state, so reaching zero
  // fires once.
  if (raceState == RaceState::WaitingForCountDown && (countdownTime -= Clock::Delta()) <= 0) PrepareToLoad();
  if (shown() != before) ShowClocks();
}

void MultiplayerRacingLobbyScreen::PrepareToLoad() {
  // UpdateState never enters this state by itself but keeps it while the player is in the room, so
  // it must be set before the view is updated.
  raceState = RaceState::PreparingToLoadTheScene;
  UpdateView();
}

// Closing the room keeps out those who have its code, too: the race could not start while they are in the lobby.
Routine MultiplayerRacingLobbyScreen::SendLoadSceneEvent() {
  Rooms().CloseRoom();
  Rooms().SetRoomProperties({{Keys::RoomPropertyKey_IS_STARTED, true}});
  co_await Seconds(kLaunchDelay);
  AwaitAnswer(Rooms().RaiseEvent(EventsCodes::LoadRacingModeScene));
}

void MultiplayerRacingLobbyScreen::LoadGameScene() {
  Log::Info("Racing Screen. OnEvent() EventData: Event {}.", EventsCodes::LoadRacingModeScene);
  lobbyManager->EnableLoadingView(true);
  // Set before PrepareToLoad, whose UpdateView would otherwise let a player who has since become
  // master announce the race again.
  hasLaunched = true;
  PrepareToLoad();
  LoadRoomsMap(QZ_GamePlayHandler::OnlineMode::Racing);
}

// ---- The view

void MultiplayerRacingLobbyScreen::UpdateView() {
  players = Rooms().InRoom() ? Rooms().CurrentRoom()->OtherPlayers() : std::vector<PlayerHandle>();
  Log::Info("Other players count: {}", players.size());
  // The order counts: UpdateState reads players, and the controls, clocks and cards follow from
  // the state it sets.
  UpdateState();
  ShowControls();
  ShowClocks();
  if (raceState != RaceState::PreparingToLoadTheScene) {
    ShowPlayers();
  } else if (Rooms().IsMaster() && !std::exchange(hasLaunched, true)) {
    // hasLaunched is set here only once the master test has passed, so a successor whose flag is
    // still false can take over the announcement.
    StartRoutine(SendLoadSceneEvent());  // also where the master has only just changed
  }
  Log::Info("Racing Screen View Updated with state: {}", kStateNames[int(raceState)]);
}

void MultiplayerRacingLobbyScreen::UpdateState() {
  using enum RaceState;
  const RaceState before = raceState;
  if (!Rooms().InRoom()) {
    raceState = None;
  } else if (raceState != PreparingToLoadTheScene) {
    raceState = players.empty() ? SearchingForAnOpponent : WaitingForCountDown;
  }
  // A third racer does not change the state, so the countdown runs on. If the last opponent
  // leaves, the search restarts from 0 and the next countdown from the full 9 seconds.
  if (raceState == before) return;
  timerTime = 0;
  countdownTime = waitTimeBeforeStart;
}

void MultiplayerRacingLobbyScreen::ShowControls() {
  using enum RaceState;
  const bool outside = raceState == None;
  const bool gathering = raceState == SearchingForAnOpponent || raceState == WaitingForCountDown;
  const bool withFriends = gathering && IsFriendsRace;
  const bool hosting = withFriends && Rooms().IsMaster();
  // A host who is alone gets only the cancel button; when a second player arrives, start and back
  // replace it.
  const bool mayStart = hosting && !players.empty();

  mainMenu->SetActive(outside);
  mapSelectionMenu->SetActive(outside);
  raceWithFriendsButton->SetActive(outside);
  goBackButton->SetActive(outside || mayStart);
  startRaceButton->SetActive(outside || mayStart);
  cancleRaceButton->SetActive(gathering && !mayStart);

  // UpdateState sets the gathering states only inside a room, so there is a CurrentRoom to read.
  if (withFriends) roomCodeTextView->text = Rooms().CurrentRoom()->name;
  roomCodeView->SetActive(withFriends);
  inviteFriendsButton->SetActive(withFriends);
  raceAgainstFriendsSubtitle->SetActive(mayStart);
  morePlayersRequiredText->SetActive(withFriends && players.empty());
  waitingForHostToStartText->SetActive(withFriends && !hosting && !players.empty());

  timerText->Owner().SetActive(!IsFriendsRace && raceState == SearchingForAnOpponent);
  countdownText->Owner().SetActive(!IsFriendsRace && raceState == WaitingForCountDown);
  preparingToLoadAnimationView->SetActive(raceState == PreparingToLoadTheScene);
}

void MultiplayerRacingLobbyScreen::ShowPlayers() {
  const int selectedCar = PlayerVehiclesManager::Instance()->SelectedOrDefaultVehicle().id;
  playerViews[0]->UpdateView(NickNameOf(Rooms().LocalPlayer()), selectedCar,
                             PlayerExperienceLevelManager::GetPlayerLevel(), false);
  // Card 0 is the local player's, hence the shift by one: with two others, cards 1 and 2 show
  // players[0] and players[1], and card 3 is disabled.
  for (size_t card = 1; card < playerViews.size(); ++card) {
    const RoomPlayer* other = card <= players.size() ? players[card - 1].get() : nullptr;
    playerViewsBackgrounds[card]->SetActive(other);
    if (other) {
      playerViews[card]->UpdateView(NickNameOf(*other), VehicleIdOf(*other), LevelOf(*other), true);
    } else {
      playerViews[card]->Disable();
    }
  }
}

void MultiplayerRacingLobbyScreen::ShowClocks() {
  timerText->text = fmt::format("{} ({})", Translate("Searching for opponents..."), int(timerTime));
  countdownText->text = fmt::format("{} {}", Translate("Starting race in"), int(std::ceil(countdownTime)));
}

}  // namespace qv
