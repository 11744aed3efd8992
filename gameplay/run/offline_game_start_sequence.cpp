/*
 * Leads an offline run from its camera intro to the start of play. Prepare comes first, as it
 * stores the manager and rearms the flags; Begin then works once per Prepare and starts two
 * routines side by side, one for the camera and one for the start. Both ways of starting meet in
 * ShowGoAndStartGameplay, where gameplayStarted lets only the first call through.
 */
#include "gameplay/run/offline_game_start_sequence.h"

#include "engine/ui/canvas.h"
#include "gameplay/run/game_scene_manager.h"

namespace qv {

void OfflineGameStartSequence::Prepare(GameSceneManager& manager, bool isOfflineGame) {
  gameSceneManager = manager;
  useOfflineSequence = isOfflineGame;
  sequenceStarted = gameplayStarted = false;
  ResetCountdownObjects();
  // The flag serves as the opacity, 1 or 0, so without a countdown the overlay would be invisible
  // even when active.
  if (auto* group = countdownOverlay->Get<CanvasGroup>()) group->alpha = showCountdown;
  countdownOverlay->SetActive(false);
  SetGameplayHudVisible(!useOfflineSequence);
}

void OfflineGameStartSequence::Begin() {
  if (!useOfflineSequence || sequenceStarted) return;
  sequenceStarted = true;
  SetGameplayHudVisible(false);
  countdownOverlay->SetActive(false);
  gameSceneManager->PlayOfflineStartCameraAnimation();
  onWaitStarted.Raise();
  StartRoutine(BlendCamera());
  StartRoutine(showCountdown ? StartCountdown() : StartDirectly());
}

void OfflineGameStartSequence::ShowGoAndStartGameplay() {
  if (!IsWaitingToStart()) return;
  gameplayStarted = true;
  countdownOne->SetActive(false);
  countdownGo->SetActive(true);
  SetGameplayHudVisible(true);
  gameSceneManager->StartOfflineGameplayFromCountdown();
  onGameplayStarted.Raise();
}

void OfflineGameStartSequence::FinishCountdown() {
  if (gameplayStarted) countdownOverlay->SetActive(false);
}

Routine OfflineGameStartSequence::BlendCamera() {
  // The blend is capped at the intro's length, which keeps the wait from going below zero. With
  // 5.4 and 1 it starts at 4.4 seconds and ends with the intro.
  const float blend = std::min(cameraBlendDuration, cameraIntroDuration);
  co_await Seconds(cameraIntroDuration - blend);
  gameSceneManager->EndOfflineStartCameraIntro(blend);
}

Routine OfflineGameStartSequence::StartCountdown() {
  co_await Seconds(waitBeforeCountdown);
  // Play may have started during the wait, and the countdown must not appear over it.
  if (!IsWaitingToStart()) co_return;
  ResetCountdownObjects();
  countdownOverlay->SetActive(true);
  onCountdownStarted.Raise();
}

Routine OfflineGameStartSequence::StartDirectly() {
  // With 5.4 and 1 the traffic appears at 4.4 seconds and play starts at 5.4. A lead longer than
  // the intro reveals it at once, and the full intro still runs.
  const float reveal = std::max(cameraIntroDuration - trafficRevealLeadTime, 0.f);
  co_await Seconds(reveal);
  if (IsWaitingToStart()) gameSceneManager->RevealOfflineTrafficForIntro();
  co_await Seconds(cameraIntroDuration - reveal);
  ShowGoAndStartGameplay();
}

void OfflineGameStartSequence::ResetCountdownObjects() {
  for (Object* step : {countdownThree, countdownTwo, countdownOne, countdownGo})
    step->SetActive(step == countdownThree);
}

void OfflineGameStartSequence::SetGameplayHudVisible(bool visible) {
  gameplayHud->alpha = visible;
  // An invisible HUD could still catch touches, so its input goes off with it.
  gameplayHud->interactable = gameplayHud->blocksRaycasts = visible;
}

}  // namespace qv
