#pragma once

#include "engine/scene/object.h"

namespace qv {

class GamePlayLevelManager;
class GameSceneManager;
class Label;
class QZ_PlayerHandler;
class UiRect;

// The results of an offline highway run: shows its figures, pays its gold, offers to triple it, and leads on.
class GameResultsController : public Component {
 public:
  Ref<GameSceneManager> gameSceneManager;

  Ref<Label> nearMissText, highSpeedText, distanceText, oppositeWayText, scoreText;
  Ref<Label> cashText;       // for the driving alone
  Ref<Label> finalCashText;  // with the level's reward, and tripled once it is
  Ref<Object> levelRewardsView;
  Ref<Label> levelRewardGoldCoinsText, levelRewardExperiencePointsText;

  Ref<Object> resultsContainer;    // the room that the offer takes
  Ref<UiRect> cashMultiplierRect;  // the offer
  Ref<Label> multipliedCashText;
  Ref<Object> skipCashMultiplierButton;
  Event<> onCashMultiplied;

  Ref<Object> actionButtons;  // shown once the offer is answered
  Ref<Object> mainActionButton;

  static int GoldFor(const QZ_PlayerHandler& run);

  // The best score on the map, in any mode.
  static int BestScore(int buildIndex);

  // Fills the screen and pays. Only the first call counts.
  void UpdateValues();

  void WatchAdAndResumeGame();
  void WatchAdAndMultiplyCash();
  void SkipCashMultiplier();
  void PlayAgain();
  void GoToHomeScene();

 protected:
  NEEDS_WIRING(gameSceneManager, nearMissText, highSpeedText, distanceText, oppositeWayText, scoreText, cashText,
               finalCashText, levelRewardsView, levelRewardGoldCoinsText, levelRewardExperiencePointsText,
               resultsContainer, cashMultiplierRect, multipliedCashText, skipCashMultiplierButton, actionButtons,
               mainActionButton)

 private:
  const GamePlayLevelManager& Level() const;
  void ShowFigures(const QZ_PlayerHandler& run);
  int ShowLevelRewards();
  void Pay(int runGold, int coinRewardsForLevel);
  void ReportCareerAchievements() const;
  void MultiplyCash();
  void ShowActionButtons();
  void SetupLevelMode();

  int cashCount = 0;
  bool didPay = false;
  bool didMultiplyCash = false;
  bool isLevelCompleted = false;  // and the career has moved on
};

}  // namespace qv
