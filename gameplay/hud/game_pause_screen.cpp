/*
 * Takes the player out of a drive from the pause screen, to the home scene or back into the same
 * one. Both ways tell the open-world manager, if there is one, and end in LeaveFor, which reports
 * the run's progress, stops the level check and then loads the scene from the advert's callback.
 * Leaving an online race costs diamonds.
 */
#include "gameplay/hud/game_pause_screen.h"

#include "app/economy/currency.h"
#include "app/scene_loader.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/game_scene_manager.h"
#include "online/free_drive/multiplayer_scene_manager.h"
#include "packages/rooms/room_client.h"
#include "services/ads/ad_manager.h"

namespace qv {

void GamePauseScreen::OnStart() {
  restartGameButtton->SetActive(GameSceneManager::IsRegularOfflineGame());
  racingExitNoticeView->SetActive(QZ_GamePlayHandler::IsOnlineRacing());
}

void GamePauseScreen::LoadHomeScene() {
  if (auto* openWorld = MultiplayerSceneManager::Instance()) openWorld->OnLoadHomeScreenClicked();
  if (QZ_GamePlayHandler::IsOnlineRacing()) {
    // With 149 diamonds the exit stops here, with nothing spent and the room not left; 150 is just
    // enough.
    if (CurrencyManager::DiamondCurrency().GetBalance() < kRaceExitDiamonds) return;
    CurrencyManager::DiamondCurrency().Spend(kRaceExitDiamonds);
    Rooms().LeaveRoom();
  }
  LeaveFor(COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX);
}

void GamePauseScreen::RestartGame() {
  // Handed to a static flag, so that the choice outlives this scene's level manager.
  GamePlayLevelManager::enableLevelMode() = gamePlayLevelManager->isLevelModeEnabled;
  if (auto* openWorld = MultiplayerSceneManager::Instance()) openWorld->OnRestartGameClicked();
  LeaveFor(Scenes::Active().BuildIndex());
}

void GamePauseScreen::LeaveFor(int buildIndex) {
  GameSceneManager::Instance()->ReportRunProgressToDailyTasks();
  GameSceneManager::ChangeCameraMode();
  // The loader lets time run again, and a level completed behind its overlay would never pay its gold.
  gamePlayLevelManager->checkProgress = false;
  // The index is captured by value because the callback may run after this method has returned.
  AdManager::ShowInterstitialAd([buildIndex] { SceneLoader::LoadScene(buildIndex); });
}

}  // namespace qv
