#pragma once

#include "app/ui/ui_screen.h"

namespace qv {

// Counts the minutes played, and asks for a rating at home: three times in all, and once in a run of the game at most.
class GameRatingManager : public Component {
 public:
  static inline Ref<GameRatingManager> instance;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  void CheckRating(int currentSceneIndex);
  Routine Prompt();

  int playedTimeInMinutes = 0;
  float playedTimeInSeconds = 0;  // of game time
  bool isRatingRequestShownInThisSession = false;
  bool tryToRequestForRating = false;
};

// Answers the prompt's buttons. It belongs on an object that stays active while the prompt is hidden.
class GameRatingScreen : public Component {
 public:
  static inline Ref<GameRatingScreen> instance;

  Ref<UIScreen> ratingUIScreen;

  void RateGameButtonClicked();
  void RateLaterButtonClicked();

 protected:
  NEEDS_WIRING(ratingUIScreen)

  void OnEnable() override { instance = this; }

  void OnDisable() override { instance = nullptr; }
};

}  // namespace qv
