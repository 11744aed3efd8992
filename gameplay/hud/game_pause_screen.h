#pragma once

#include "engine/scene/object.h"

namespace qv {

class GamePlayLevelManager;

// The pause screen's two ways out of a drive.
class GamePauseScreen : public Component {
 public:
  Ref<GamePlayLevelManager> gamePlayLevelManager;
  Ref<Object> restartGameButtton;

  void LoadHomeScene();
  void RestartGame();

 protected:
  NEEDS_WIRING(gamePlayLevelManager, restartGameButtton)

  void OnStart() override;

 private:
  void LeaveFor(int buildIndex);
};

}  // namespace qv
