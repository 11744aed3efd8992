#pragma once

#include <optional>

#include "online/online_highway_game.h"
#include "packages/rooms/room.h"

namespace qv {

// One online race: holds the car until everyone is on the grid, counts down by the server's clock, and opens the
// results when the room has the player's finish time.
class MultiplayerRacingModeGameManager : public OnlineHighwayGame {
 public:
  static constexpr int countDownTotalTime = 8;  // seconds

  Ref<Object> waitingTitle;  // optional
  Ref<Object> countdown3, countdown2, countdown1, countdownGO;

  // Everyone seen in the room, in the order first seen, those who have left included.
  std::vector<PlayerHandle> allPlayers;

  static MultiplayerRacingModeGameManager* Instance() { return instance; }

  // Milliseconds from the start to that player's finish. Nothing while the room has no time that could be one.
  std::optional<int> FinishTimeOf(int actorNumber) const;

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
  void OnRoomPropertiesChanged();
  Routine OpenResultsWhenSettled();

  static inline Ref<MultiplayerRacingModeGameManager> instance;

  std::optional<Timestamp> countDownStartTime;
  bool hasCalledTheStart = false;  // as the master; the answer may be on its way
  bool hasCountDownFinished = false;
  bool hasOpenedResultsScreen = false;
};

}  // namespace qv
