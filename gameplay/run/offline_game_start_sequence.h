#pragma once

#include "engine/scene/object.h"

namespace qv {

class CanvasGroup;
class GameSceneManager;

// Opens an offline run: the camera flies around the car with the HUD hidden, traffic appears, and "GO" hands over.
class OfflineGameStartSequence : public Component {
 public:
  // Game seconds.
  float waitBeforeCountdown = 1.2f;
  float cameraIntroDuration = 5.4f;
  float trafficRevealLeadTime = 1;  // before the intro's end
  float cameraBlendDuration = 1;

  Ref<CanvasGroup> gameplayHud;
  Ref<Object> countdownOverlay;
  Ref<Object> countdownThree;
  Ref<Object> countdownTwo;
  Ref<Object> countdownOne;
  Ref<Object> countdownGo;

  // With a countdown, the overlay's animation reveals the traffic and calls the two last steps below.
  bool showCountdown = false;

  Event<> onWaitStarted;
  Event<> onCountdownStarted;
  Event<> onGameplayStarted;

  void Prepare(GameSceneManager& manager, bool isOfflineGame);
  void Begin();
  void ShowGoAndStartGameplay();
  void FinishCountdown();

 protected:
  NEEDS_WIRING(gameplayHud, countdownOverlay, countdownThree, countdownTwo, countdownOne, countdownGo)

  void OnDisable() override { StopRoutines(); }

 private:
  Routine BlendCamera();
  Routine StartCountdown();
  Routine StartDirectly();
  void ResetCountdownObjects();
  void SetGameplayHudVisible(bool visible);

  bool IsWaitingToStart() const { return useOfflineSequence && !gameplayStarted; }

  Ref<GameSceneManager> gameSceneManager;
  bool useOfflineSequence = false;
  bool sequenceStarted = false;
  bool gameplayStarted = false;
};

}  // namespace qv
