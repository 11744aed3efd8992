#pragma once

#include <map>
#include <optional>

#include "online/online_highway_game.h"
#include "packages/rooms/room.h"

namespace qv {

// One online race: holds the car until everyone is on the grid, or for as long as it is worth waiting for them, counts
// down by the server's clock, and opens the results when the room has the player's finish time.
class MultiplayerRacingModeGameManager : public OnlineHighwayGame {
 public:
  static constexpr int countDownTotalTime = 8;  // seconds

  float readyWait = 15;     // s from the scene's load, after which the master starts with those who are on the grid
  float raceLength = 3500;  // m from the start slots to the finish line
  // km/h, above what any car can reach: the fastest of the catalogue, with every upgrade (+25 %), holds 534 on nitro,
  // whose push fades out by 1.18 times its top speed of 488.
  static constexpr float fastestCar = 600;

  Ref<Object> waitingTitle;  // optional
  Ref<Object> countdown3, countdown2, countdown1, countdownGO;

  // Everyone seen in the room, in the order first seen, those who have left included.
  std::vector<PlayerHandle> allPlayers;

  static MultiplayerRacingModeGameManager* Instance() { return instance; }

  // Milliseconds from the start to that player's finish. Nothing while the room has no time that could be one: a player
  // who was not on the grid at the start, a time that the server passed on long before or after it, and one faster
  // than the fastest car could have driven the race, are not ranked. Every device sees the same.
  std::optional<int> FinishTimeOf(int actorNumber) const;

  // Whether that player has told the room a finish time since the start, true or not.
  bool HasFinished(int actorNumber) const;

  void SetLocalPlayerAsReady();
  void EnablePlayersCarControls(bool enable);
  void ResetPlayerVehiclePosition() override;
  void OpenResultsScreen();
  void UpdateGameState();
  void UpdateCountDown();

 protected:
  NEEDS_WIRING(countdown3, countdown2, countdown1, countdownGO)
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnVehicleLoaded() override;

 private:
  void OnRoomPropertiesChanged(const Properties& changes);
  Routine OpenResultsWhenSettled();
  Routine StopWaitingForTheGrid();
  bool IsStarter(int actorNumber) const;

  static inline Ref<MultiplayerRacingModeGameManager> instance;

  std::optional<Timestamp> countDownStartTime;
  std::vector<int> starters;                // actor numbers of those who were ready when the start was set
  std::map<int, Timestamp> finishesToldAt;  // by actor number: when the server passed on their finish time
  bool hasWaitedForTheGrid = false;
  bool hasCalledTheStart = false;  // as the master; the answer may be on its way
  bool hasCountDownFinished = false;
  bool hasOpenedResultsScreen = false;
};

}  // namespace qv
