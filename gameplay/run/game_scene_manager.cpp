// The course of a run. The HUD's buttons are in game_scene_manager_buttons.cpp.
#include "gameplay/run/game_scene_manager.h"

#include "app/audio_manager.h"
#include "app/scene_loader.h"
#include "app/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/controls/input_controls_item.h"
#include "gameplay/hud/game_results_controller.h"
#include "gameplay/run/drive.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/offline_game_start_sequence.h"
#include "gameplay/run/player_handler.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/localization/localization.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "services/ads/ad_manager.h"

namespace qv {

namespace {

using Mode = QZ_GamePlayHandler::Mode;

// How long a message stays before the next screen, in game seconds.
constexpr float kFinishedMessageSeconds = 3;
constexpr float kLevelCompletedSeconds = 5;

// A career level can be continued once this much of it is done, but for the first few of all.
constexpr float kProgressToContinue = 0.2f;
constexpr int kLevelsWithoutContinue = 2;

// Needs the handler to exist. IsRegularOfflineGame being true guarantees that, since CurrentDrive
// answers OfflineHighway only after finding it.
QZ_GamePlayHandler& Run() { return *QZ_GamePlayHandler::Instance(); }

void Open(UIScreen* screen) { UIManager::Instance()->OpenScreen(screen); }

std::string Shouted(std::string_view term) { return ToUpper(Localization::Translate(term)); }

}  // namespace

bool GameSceneManager::IsRegularOfflineGame() { return CurrentDrive() == Drive::OfflineHighway; }

void GameSceneManager::OnEnable() {
  WhileEnabled(QZ_PlayerHandler::OnPlayerDied, [this](QZ_PlayerHandler&) { OnPlayerDied(); });
  WhileEnabled(UIManager::Instance()->activeScreenChanged, [this](UIScreen* screen) { OnScreenChanged(screen); });
  WhileEnabled(CameraModifier::OnCameraModeUpdated, [this] { ShowCameraMode(); });
  WhileEnabled(App().onPauseChanged, [this](bool paused) {
    if (paused) PauseWhileAway();
  });
}

void GameSceneManager::OnStart() {
  Resources::ReleaseUnused();
  const bool offline = IsRegularOfflineGame();
  if (offlineGameStartSequence) {
    offlineGameStartSequence->Prepare(*this, offline);
    if (offline && CameraModifier::Instance()) CameraModifier::Instance()->BeginIntro();
  } else if (offline) {
    // Without a sequence nothing here begins the countdown, and HoldCarForStart keeps the car
    // held.
    Log::Error("GameSceneManager: Offline game start sequence is not assigned.");
  }
  SetUpButtons();
}

void GameSceneManager::OnUpdate() {
  FindPlayer();
  if (!gameStarted && IsRegularOfflineGame()) HoldCarForStart();
  if (playerCamera) UpdateFieldOfView();
  if (playerCar) UpdateCarButtons();
}

// Car and camera are sought separately, as one may be there before the other, and each is kept
// once found.
void GameSceneManager::FindPlayer() {
  const VehicleScene& vehicles = VehicleScene::Instance();
  if (!playerCar && vehicles.activePlayerVehicle) {
    playerCar = vehicles.activePlayerVehicle;
    playerHandler = playerCar->Owner().Get<QZ_PlayerHandler>();
  }
  if (!playerCamera) playerCamera = vehicles.activePlayerCamera;
}

// ---- The start

void GameSceneManager::HoldCarForStart() {
  // Runs in each frame until the start, so control is taken away again if anything else gives it
  // back, and Begin is called repeatedly while the gameplay screen is active.
  if (!playerCar) return;
  playerCar->canControl = false;
  playerCar->externalController = true;
  if (gamePlayScreen->isActive && offlineGameStartSequence) offlineGameStartSequence->Begin();
}

void GameSceneManager::PlayOfflineStartCameraAnimation() {
  if (!IsRegularOfflineGame()) return;
  FindPlayer();
  if (!playerCamera) {
    return Log::Warning("GameSceneManager: Cannot play the offline camera intro because the KVS camera is not ready.");
  }
  const Object* pivotParent = playerCamera->Owner().Find("Pivot Parent");
  if (!offlineStartCameraAnimator && pivotParent) offlineStartCameraAnimator = pivotParent->Get<Animator>();
  if (!offlineStartCameraAnimator) {
    return Log::Warning("GameSceneManager: Pivot Parent camera intro Animator was not found.");
  }
  offlineStartCameraAnimator->SetEnabled(true);
  offlineStartCameraAnimator->Play("Camera Pivot Parent");
  // A step of no time puts the clip's first pose on the camera now, not at the next animation
  // update.
  offlineStartCameraAnimator->Update(0);
}

void GameSceneManager::RevealOfflineTrafficForIntro() {
  if (IsRegularOfflineGame() && Run().trafficPooling) Run().trafficPooling->RevealTrafficForIntro();
}

void GameSceneManager::EndOfflineStartCameraIntro(float blendDuration) {
  if (IsRegularOfflineGame() && CameraModifier::Instance()) CameraModifier::Instance()->EndIntro(blendDuration);
}

// Hands the car over once. The handler's own gameStarted lets the traffic reports and world shifts
// begin, while the one here ends HoldCarForStart, which would otherwise take control back in the
// next update. A repeated call, or one without a car, does nothing.
void GameSceneManager::StartOfflineGameplayFromCountdown() {
  if (gameStarted || !IsRegularOfflineGame() || !playerCar) return;
  Run().StartGame();
  gameStarted = true;
  playerCar->canControl = true;
  playerCar->externalController = false;
  if (gamePlayLevelManager->isLevelInteriorModeOnly) LockCameraToInterior();
}

// ---- Pausing

void GameSceneManager::PauseGame() {
  if (!IsRegularOfflineGame()) return;
  Clock::SetScale(0);
  AudioManager::SetNonMenuAudioEnabled(false);
}

void GameSceneManager::ResumeGame() {
  Clock::SetScale(1);
  AudioManager::SetNonMenuAudioEnabled(true);
}

void GameSceneManager::OpenPauseScreen() {
  // Online the screen opens too, but PauseGame then returns at once and the drive goes on behind
  // it.
  Open(pauseMenuScreen);
  PauseGame();
}

// Whoever leaves the game in the middle of a run comes back to find it waiting, not to the traffic.
void GameSceneManager::PauseWhileAway() {
  const bool driving = UIManager::Instance()->currentActiveScreen == gamePlayScreen;
  const bool arranging = cruiseControlICI && cruiseControlICI->enableCustomizationMode;
  if (IsRegularOfflineGame() && gameStarted && driving && !arranging && playerHandler && !playerHandler->gameOver)
    OpenPauseScreen();
}

void GameSceneManager::OpenGamePlayScreen() {
  ResumeGame();
  Open(gameMenuScreen);
}

// ---- The end

void GameSceneManager::OnPlayerDied() {
  // A run that is being left rolls on behind the loader's overlay.
  if (!IsRegularOfflineGame() || SceneLoader::Instance()) return;
  // A first end leads to 1 and perhaps an offer to continue, a second one to 2 and the final end.
  // A time attack goes straight to 2, so it never gets the offer.
  dieCount = Run().mode == Mode::TimeAttack ? 2 : dieCount + 1;
  dieCount == 1 ? OnFirstEnd() : OnFinalEnd();
}

// Outside levels the offer comes after the crash message. In the first chapter, levels 0 and 1
// fail at once. In the other levels a progress of 0.2 brings the offer without a message, while
// 0.19 passes on to OnFinalEnd, which fails the level.
void GameSceneManager::OnFirstEnd() {
  if (!gamePlayLevelManager->isLevelModeEnabled) {
    mayContinue = true;
    ShowFinishedMessage(false);
    StartRoutine(EnableScreenAfterWait(resumeGameScreen, kFinishedMessageSeconds, true));
  } else if (GamePlayLevelManager::chapter() == 0 && GamePlayLevelManager::level() < kLevelsWithoutContinue) {
    SetupResultsScreenForLevelFail();
  } else if (gamePlayLevelManager->Progress() >= kProgressToContinue) {
    mayContinue = true;
    Open(resumeGameScreen);
  } else {
    OnFinalEnd();
  }
}

// Tells three endings apart. An unfinished level fails after an ad, an unranked run goes through
// an ad to its results, and a ranked one first shows its message for three seconds. Traffic is
// switched off here only for the latter two.
void GameSceneManager::OnFinalEnd() {
  if (IsLevelUnfinished()) return AfterInterstitial([this] { SetupResultsScreenForLevelFail(); });
  Run().DisableTrafficVehicles();
  SetupResultsScreenForRun();
  if (!Run().IsRanked()) return AfterInterstitial([this] { Open(gameResultsScreen); });
  ShowFinishedMessage(Run().mode == Mode::TimeAttack);
  StartRoutine(EnableScreenAfterWait(gameResultsScreen, kFinishedMessageSeconds, true));
}

void GameSceneManager::ContinueGame() {
  // Reading and clearing the flag in one step means that a second press, or the other button,
  // finds it false. dieCount stays at 1, so the next death is final.
  if (!std::exchange(mayContinue, false)) return;
  playerHandler->ResumeGame();
  Open(gameMenuScreen);
}

void GameSceneManager::SkipGameResumer() {
  if (!std::exchange(mayContinue, false)) return;
  Run().DisableTrafficVehicles();
  // A ranked run has shown its message at the first end, so it goes straight to the results,
  // without another wait or an ad.
  if (IsLevelUnfinished() || !Run().IsRanked()) return OnFinalEnd();
  SetupResultsScreenForRun();
  Open(gameResultsScreen);
}

void GameSceneManager::LevelCompleted() {
  SetupResultsScreenForLevel(true);
  Run().DisableTrafficVehicles();
  StartRoutine(EnableScreenAfterWait(gameResultsScreen, kLevelCompletedSeconds, true));
}

void GameSceneManager::LevelFailed() {
  SetupResultsScreenForLevelFail();
  playerCar->canControl = false;
  playerCar->engineRunning = false;
  Run().DisableTrafficVehicles();
}

bool GameSceneManager::IsLevelUnfinished() const {
  return gamePlayLevelManager->isLevelModeEnabled && gamePlayLevelManager->Progress() < 1;
}

// ---- The screens after it

Routine GameSceneManager::EnableScreenAfterWait(Ref<UIScreen> screen, float waitTime, bool showAd) {
  co_await Seconds(waitTime);
  // The screen is captured by value because the ad may end after this routine has finished.
  const auto open = [screen] { Open(screen); };
  showAd ? AfterInterstitial(open) : open();
}

void GameSceneManager::AfterInterstitial(std::function<void()> next) {
  // The step after the ad may use this object, which can be gone with its scene by the time the ad
  // ends. The life token then drops the step.
  AdManager::ShowInterstitialAd([life = Life(), next = std::move(next)] {
    if (life.Alive()) next();
  });
}

// Reacting to the screen itself, and not to the calls that open it, covers the delayed and the
// direct routes to the results alike.
void GameSceneManager::OnScreenChanged(const UIScreen* screen) {
  if (screen != gameResultsScreen) return;
  gameResultsController->UpdateValues();
  ReportRunProgressToDailyTasks();
}

void GameSceneManager::ShowFinishedMessage(bool timedOut) {
  timeOutMessage->SetActive(timedOut);
  crashedOutMessage->SetActive(!timedOut);
  Open(gameFinishedMessageScreen);
}

void GameSceneManager::SetupResultsScreenForRun() {
  ShowHeading(*gameFinishTitle);
  SetMainAction(iconRetry, "Play Again");
}

void GameSceneManager::SetupResultsScreenForLevel(bool completed) {
  ShowHeading(completed ? *levelCompletedText : *levelFailedText);
  SetMainAction(completed ? iconNext : iconRetry, completed ? "Next Level" : "Retry");
  // Level and chapter count from 0 but are shown from 1: level 4 of chapter 0 appears as 5 and 1.
  levelNumberText->text = fmt::format("{} {} - {} {}", Shouted("Level"), GamePlayLevelManager::level() + 1,
                                      Shouted("The Chapter"), GamePlayLevelManager::chapter() + 1);
  levelSuccessGO->SetActive(completed);
  levelFailGO->SetActive(!completed);
  Open(levelStatusScree);
}

void GameSceneManager::SetupResultsScreenForLevelFail() {
  SetupResultsScreenForLevel(false);
  // A failed level ends on the status screen, so the report that OnScreenChanged makes for the
  // results screen has to be made here.
  ReportRunProgressToDailyTasks();
}

// Labels are told apart by address, so the heading must be one of the three. The level number goes
// with the two level headings only.
void GameSceneManager::ShowHeading(const Label& heading) {
  for (Label* label : {gameFinishTitle, levelCompletedText, levelFailedText}) {
    label->Owner().SetActive(label == &heading);
  }
  levelNumberText->Owner().SetActive(&heading != gameFinishTitle);
}

void GameSceneManager::SetMainAction(const Sprite& icon, std::string_view term) {
  mainActionButtonImage->sprite = icon;
  mainActionButtonText->text = Shouted(term);
}

}  // namespace qv
