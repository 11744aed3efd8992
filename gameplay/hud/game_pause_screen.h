#pragma once

#include "engine/scene/object.h"

namespace qv {

class GamePlayLevelManager;

// The pause screen's two ways out of a drive.
class GamePauseScreen : public Component {
 public:
  static constexpr int kRaceExitDiamonds = 150;

  Ref<GamePlayLevelManager> gamePlayLevelManager;
  Ref<Object> restartGameButtton;
  Ref<Object> racingExitNoticeView;

  void LoadHomeScene();
  void RestartGame();

 protected:
  NEEDS_WIRING(gamePlayLevelManager, restartGameButtton, racingExitNoticeView)

  void OnStart() override;

 private:
  void LeaveFor(int buildIndex);
};

}  // namespace qv
