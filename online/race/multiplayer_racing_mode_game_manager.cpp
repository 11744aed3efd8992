/*
 * Takes one online race from the grid to the results. Each device marks its player ready when the
 * car is loaded; the master then writes a start time into the room, and every device counts down
 * from that shared time. Finish times also come back as room properties, and are judged here
 * before they count as a rank. Player events lead to UpdateGameState, room property changes to
 * OnRoomPropertiesChanged, and OnUpdate runs the countdown. The race state starts empty and is
 * never reset, so one instance serves one race.
 */
#include "online/race/multiplayer_racing_mode_game_manager.h"

#include "app/common_variables.h"
#include "app/ui/ui_manager.h"
#include "engine/core/log.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/game_scene_manager.h"
#include "online/lobby/multiplayer_lobby_manager.h"
#include "online/lobby/multiplayer_racing_lobby_screen.h"
#include "online/player_properties_keys.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

using Keys = MultiplayerLobbyManager;
using PlayerPropertiesKeys::IS_READY;

constexpr int kCountDownMilliseconds = MultiplayerRacingModeGameManager::countDownTotalTime * 1000;
constexpr int kCountedSeconds = 3;
constexpr float kPhotoFinishSeconds = 1;
constexpr int kFinishToldWithin = 2000;  // ms between a true finish and the server's passing it on, both ways

// A player who has not sent the property yet counts as not ready.
bool IsReady(const PlayerHandle& player) { return player->properties[IS_READY].Or(false); }

// A start time that is no time, or lies ahead, counts from now.
Timestamp CredibleStart(const RoomValue& told) {
  // Two devices may read the server's clock slightly differently, so a start a little ahead is
  // kept: one 800 ms ahead stands, one 1500 ms ahead is replaced by now.
  constexpr int kClockError = 1000;
  const Timestamp now = Rooms().ServerTimestamp(), start = told.Or(now);
  return MillisecondsBetween(now, start) > kClockError ? now : start;
}

}  // namespace

void MultiplayerRacingModeGameManager::OnCreate() {
  // The instance is set only after a successful takeover, so others can test it to learn whether a
  // race is being run.
  if (TakeOver(QZ_GamePlayHandler::IsOnlineRacing())) instance = this;
}

void MultiplayerRacingModeGameManager::OnEnable() {
  RoomClient& rooms = Rooms();
  WhileEnabled(rooms.onPlayerEntered, [this](const PlayerHandle&) { UpdateGameState(); });
  WhileEnabled(rooms.onPlayerLeft, [this](const PlayerHandle&) { UpdateGameState(); });
  WhileEnabled(rooms.onPlayerPropertiesChanged, [this](const PlayerHandle&, const Properties&) { UpdateGameState(); });
  WhileEnabled(rooms.onRoomPropertiesChanged, [this](const Properties& changes) { OnRoomPropertiesChanged(changes); });
  WhileEnabled(rooms.onDisconnected, [](DisconnectCause) { Scenes::Load(COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX); });
}

void MultiplayerRacingModeGameManager::OnStart() {
  OnlineHighwayGame::OnStart();
  StartRoutine(StopWaitingForTheGrid());
  UpdateGameState();
}

// One who never gets ready, or whose car is never made, holds nobody up for long.
Routine MultiplayerRacingModeGameManager::StopWaitingForTheGrid() {
  co_await Seconds(readyWait);
  hasWaitedForTheGrid = true;
  UpdateGameState();
}

void MultiplayerRacingModeGameManager::OnUpdate() {
  QZ_GamePlayHandler::Instance()->AnimateRoads();
  // The countdown waits for the local car, because its end hands over the controls. If the car
  // comes late, the count does not begin again at 8 but picks up where the shared clock stands.
  if (countDownStartTime && !hasCountDownFinished && activeVehicleController) UpdateCountDown();
  ResetFallenVehicle();
}

// A player's properties are carried into the next room, whose race would not wait for one who still seemed ready.
void MultiplayerRacingModeGameManager::OnDisable() {
  OnlineHighwayGame::OnDisable();
  if (auto* rooms = ServiceIfRunning<RoomClient>()) rooms->SetPlayerProperties({{IS_READY, RoomValue()}});
}

void MultiplayerRacingModeGameManager::OnVehicleLoaded() {
  // The car is held before the player is reported ready, as that report may be the one that brings
  // on the start.
  EnablePlayersCarControls(false);
  SetLocalPlayerAsReady();
}

void MultiplayerRacingModeGameManager::SetLocalPlayerAsReady() {
  using Record = MultiplayerRacingLobbyScreen;
  Rooms().SetPlayerProperties({{IS_READY, true}});
  Record::SetNumberOfRacesParticipated(TruncateToInt(Record::NumberOfRacesParticipated() + 1.0));
}

void MultiplayerRacingModeGameManager::EnablePlayersCarControls(bool enable) {
  // Both flags are the opposite of enable: true while the car is held, false once it may go. The
  // car must exist, which holds for the calls from OnVehicleLoaded and from the countdown in
  // OnUpdate.
  activeVehicleController->semiAutomaticGear = activeVehicleController->NGear = !enable;
  activeVehicleController->ShiftToGear(0);
}

void MultiplayerRacingModeGameManager::ResetPlayerVehiclePosition() {
  // Keeps the distance driven and takes the rest from the start slot: a car that fell at z = 1200
  // comes back at 1200, with the slot's x, height and rotation.
  spawnPose.position.z = activeVehicleController->Owner().Position().z;
  PutVehicleAt(spawnPose.position, spawnPose.rotation);
}

void MultiplayerRacingModeGameManager::UpdateGameState() {
  const Room* room = Rooms().CurrentRoom();
  if (!room) return;
  for (const PlayerHandle& player : room->players) {
    const auto seen = std::ranges::find(allPlayers, player->actorNumber, &RoomPlayer::actorNumber);
    if (seen == allPlayers.end()) allPlayers.push_back(player);
  }

  const bool isGridComplete = std::ranges::all_of(room->players, IsReady);
  // With 3 of 4 players ready, the race starts only once the wait is over. With nobody ready it
  // does not start even then, but the next player to become ready sets it off.
  const bool mayStart = isGridComplete || (hasWaitedForTheGrid && std::ranges::any_of(room->players, IsReady));
  if (!Rooms().IsMaster() || countDownStartTime || !mayStart) return;
  // Comes after the other conditions, so that the flag is used up only by a call that really
  // writes the start.
  if (std::exchange(hasCalledTheStart, true)) return;
  Properties start{{Keys::RoomPropertyKey_START_TIME, Rooms().ServerTimestamp()}};
  // Finish times are emptied in the same write as the start, so that none from before it can pass
  // for a result of this race.
  for (const PlayerHandle& player : room->players) start.Set(Keys::RoomPropertyKey_FinishTime(player->actorNumber), {});
  Rooms().SetRoomProperties(std::move(start));
}

// Every device hears the room's changes in one order, and so agrees on who was ready when the start came.
void MultiplayerRacingModeGameManager::OnRoomPropertiesChanged(const Properties& changes) {
  const Room& room = *Rooms().CurrentRoom();
  const RoomValue& start = room.properties[Keys::RoomPropertyKey_START_TIME];
  // Only the first start heard is taken. A later change to the room leaves both the countdown and
  // the list of starters as they are.
  if (start.Exists() && !countDownStartTime) {
    countDownStartTime = CredibleStart(start);
    for (const PlayerHandle& player : room.players) {
      if (IsReady(player)) starters.push_back(player->actorNumber);
    }
  }
  for (const PlayerHandle& player : allPlayers) {
    // Looks at the changes and not at the room's full properties; otherwise any later change would
    // move the time at which an old finish was passed on.
    if (changes[Keys::RoomPropertyKey_FinishTime(player->actorNumber)].Exists()) {
      finishesToldAt[player->actorNumber] = room.propertiesChangedAt;
    }
  }
  // HasFinished reads finishesToldAt, so this has to follow the loop that fills it.
  if (HasFinished(room.localPlayer->actorNumber) && !std::exchange(hasOpenedResultsScreen, true)) {
    StartRoutine(OpenResultsWhenSettled());
  }
}

// The time of a rival who was just ahead may still be on its way, and the results pay for the place as they find it.
Routine MultiplayerRacingModeGameManager::OpenResultsWhenSettled() {
  const auto isRacing = [this](const PlayerHandle& player) { return !FinishTimeOf(player->actorNumber); };
  if (std::ranges::any_of(Rooms().CurrentRoom()->players, isRacing)) co_await RealSeconds(kPhotoFinishSeconds);
  // The player may have left the room during the wait.
  if (Rooms().InRoom()) OpenResultsScreen();
}

bool MultiplayerRacingModeGameManager::HasFinished(int actorNumber) const {
  const Room* room = Rooms().CurrentRoom();
  // What counts is that an integer is there, not its value. A property of another type is no
  // finish.
  return room && countDownStartTime && finishesToldAt.contains(actorNumber) &&
         room->properties[Keys::RoomPropertyKey_FinishTime(actorNumber)].As<int>();
}

bool MultiplayerRacingModeGameManager::IsStarter(int actorNumber) const {
  return std::ranges::find(starters, actorNumber) != starters.end();
}

std::optional<int> MultiplayerRacingModeGameManager::FinishTimeOf(int actorNumber) const {
  if (!HasFinished(actorNumber) || !IsStarter(actorNumber)) return {};
  const Timestamp finish = *Rooms().CurrentRoom()->properties[Keys::RoomPropertyKey_FinishTime(actorNumber)].As<int>();
  // The race is timed from the end of the countdown: a start at 10000 means go at 18000, so a
  // finish at 118000 gives 100000 ms.
  const int time = MillisecondsBetween(Later(*countDownStartTime, kCountDownMilliseconds), finish);
  // With the default length, 600 km/h is about 166.7 m/s, and 3500 m takes 21 s, so a time below
  // 21000 ms is not ranked. Negative times fall out by the same test.
  const int shortest = RoundToInt(1000 * raceLength / (fastestCar / kKmhPerMetreSecond));
  // A finish stamped 118000 and passed on at 119500 counts; passed on at 120001 it does not.
  const bool toldInTime = std::abs(MillisecondsBetween(finish, finishesToldAt.at(actorNumber))) <= kFinishToldWithin;
  return time >= shortest && toldInTime ? std::optional(time) : std::nullopt;
}

void MultiplayerRacingModeGameManager::UpdateCountDown() {
  const int elapsed = MillisecondsBetween(*countDownStartTime, Rooms().ServerTimestamp());
  // Rounding up shows each number for its whole second: 4500 ms gives 4, 5000 gives 3, 7999 gives
  // 1 and 8000 gives 0, which is go. A device that joins in later gets a negative count and goes
  // at once.
  const int count = int(std::ceil(countDownTotalTime - elapsed / 1000.0));
  // Once true, it keeps OnUpdate from calling again, so the controls are released a single time
  // and the go sign is not hidden from here.
  hasCountDownFinished = count <= 0;
  if (waitingTitle) waitingTitle->SetActive(count > kCountedSeconds);
  countdown3->SetActive(count == 3);
  countdown2->SetActive(count == 2);
  countdown1->SetActive(count == 1);
  countdownGO->SetActive(hasCountDownFinished);
  if (hasCountDownFinished) EnablePlayersCarControls(true);
}

void MultiplayerRacingModeGameManager::OpenResultsScreen() {
  const GameSceneManager* coordinator = GameSceneManager::Instance();
  if (!coordinator || !coordinator->racingOnlineResultsScreen) {
    return Log::Warning("Racing: results screen is not wired on GameSceneManager - cannot show results.");
  }
  UIManager::Instance()->OpenScreen(coordinator->racingOnlineResultsScreen);
}

}  // namespace qv
