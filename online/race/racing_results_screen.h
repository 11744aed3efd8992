#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "packages/rooms/room.h"

namespace qv {
namespace VELMORAX::OnlineRacingMode {

// One row of a race's results.
class RacingPlayerResultView : public Component {
 public:
  Ref<Label> positionNumberText, nameText, timeText;
  Ref<CanvasGroup> canvasGroup;

  void SetData(int position, std::string name, std::string time, bool isDNF);

  void Disable() { Owner().SetActive(false); }

 protected:
  NEEDS_WIRING(positionNumberText, nameText, timeText, canvasGroup)
};

// Ranks a race's players as they finish, and pays the local one for their place.
class RacingResultsScreen : public Component {
 public:
  static constexpr std::array rewardValues{2000, 1000, 500, 300};  // gold, by place

  Ref<Object> titleVictory, titleDefeat;
  std::vector<Ref<RacingPlayerResultView>> playersResultViews;
  Ref<Label> cashCount, tripleCashCount;
  Ref<Object> tripleCashView, tripleCashButton;

  void OnWatchButtonClicked();
  void OnContinueButtonClicked();

 protected:
  NEEDS_WIRING(titleVictory, titleDefeat, cashCount, tripleCashCount, tripleCashView, tripleCashButton)
  void OnEnable() override;

 private:
  struct FinishedPlayer {
    std::string name;
    int actorNum;
    int milliseconds;
  };

  void ShowResults();
  void UpdatePlayersList();
  void UpdateFinishedPlayers();
  void AddFinishedPlayer(const RoomPlayer& player, int milliseconds);
  bool IsListed(int actorNum) const;
  void ReportToDailyTasks(bool won) const;
  void OnAdWatched();
  void ShowTripleOffer(bool shown);

  std::vector<FinishedPlayer> finishedPlayers;  // the fastest first
  std::optional<int> localplayerPosition;       // 0 is first; nothing while the player is not ranked
  int earnedCashCount = 0;
  bool hasShownResults = false;  // and paid for them
  bool hasMultipliedCash = false;
};

}  // namespace VELMORAX::OnlineRacingMode

using VELMORAX::OnlineRacingMode::RacingPlayerResultView;
using VELMORAX::OnlineRacingMode::RacingResultsScreen;

}  // namespace qv
