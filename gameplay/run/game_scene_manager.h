#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/ui/ui_screen.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace qv {

class Animator;
class CarCamera;
class CarController;
class GameButtonsInputManager;
class GamePlayLevelManager;
class GameResultsController;
class InputControlsItem;
class Label;
class LootClaimedViewController;
class OfflineGameStartSequence;
class QZ_PlayerHandler;

// Coordinates a drive from the HUD's scene: hands the car over, pauses, leads from the end of a run to its results, and
// serves the HUD's buttons.
class GameSceneManager : public Component {
 public:
  static inline Ref<GameSceneManager> instance;

  Ref<GamePlayLevelManager> gamePlayLevelManager;
  Ref<GameButtonsInputManager> gameButtonsInputManager;
  Ref<GameResultsController> gameResultsController;
  Ref<OfflineGameStartSequence> offlineGameStartSequence;

  // ---- Screens
  Ref<UIScreen> gamePlayScreen;
  Ref<UIScreen> gameMenuScreen;  // where a pause and a continue lead back to
  Ref<UIScreen> pauseMenuScreen;
  Ref<UIScreen> resumeGameScreen;  // the offer to continue
  Ref<UIScreen> gameResultsScreen;
  Ref<UIScreen> racingOnlineResultsScreen;
  Ref<LootClaimedViewController> lootClaimedDialog;

  Ref<UIScreen> gameFinishedMessageScreen;
  Ref<Object> timeOutMessage;
  Ref<Object> crashedOutMessage;

  Ref<UIScreen> levelStatusScree;
  Ref<Object> levelSuccessGO;
  Ref<Object> levelFailGO;

  // ---- The results' heading and main button
  Ref<Label> gameFinishTitle;
  Ref<Label> levelCompletedText;
  Ref<Label> levelFailedText;
  Ref<Label> levelNumberText;
  Ref<Image> mainActionButtonImage;
  Ref<Label> mainActionButtonText;
  Sprite iconNext;
  Sprite iconRetry;

  // ---- Buttons
  Ref<Object> respawnVehicleButton;
  Ref<CanvasGroup> switchCameraButtonCanvasGroup;
  Ref<Label> switchCameraButtonModeIndexText;
  Ref<Object> driftModeButton;
  Ref<Image> driftModeButtonImage;
  Ref<Image> carLightsSwitchButtonImage;
  Sprite lightsOn;
  Sprite lightsOff;
  Ref<Image> speedAutoHandlerImage;
  Ref<InputControlsItem> cruiseControlICI;
  std::vector<Ref<Object>> speedBoosterButtons;
  Color driftButtonDefault{1, 1, 1, 0.85f};  // the cruise control's too
  Color driftButtonActive = Color::Hex(0x36FF00);

  // ---- Fields of view, in degrees
  float cameraFOVWhileBoosting = 90;
  float cameraFOVFPSWhileBoosting = 80;
  float cameraFOVHoodWhileBoosting = 80;
  float cameraFovLerpTime = 10;

  static GameSceneManager* Instance() { return instance; }

  static bool IsRegularOfflineGame();

  // The steps of the start sequence.
  void PlayOfflineStartCameraAnimation();
  void RevealOfflineTrafficForIntro();
  void EndOfflineStartCameraIntro(float blendDuration);
  void StartOfflineGameplayFromCountdown();

  // Only an offline highway run stands still.
  void PauseGame();
  void ResumeGame();
  void OpenPauseScreen();
  void OpenGamePlayScreen();

  // The answers to the offer to continue. The first one given stands.
  void ContinueGame();
  void SkipGameResumer();

  void LevelCompleted();
  void LevelFailed();

  Routine EnableScreenAfterWait(Ref<UIScreen> screen, float waitTime, bool showAd);

  // Tells the daily tasks of a drive that is being left.
  void ReportRunProgressToDailyTasks();

  void LoadHomeSceneClicked() { ReportRunProgressToDailyTasks(); }

  void UpdateDailyTasksTimeProgress();

  void ChangeCamera();
  void SwitchVehicleLights();
  void BoostSpeed();
  void ToggleSpeedAutoHandler();

  void DisableSpeedAutoHandler() { SetSpeedAutoHandler(false); }

  void ToggleDriftMode();
  void RespawnVehicle();

  void SwitchControlsToSteeringWheel();
  void SwitchControlsToButtons();
  void SwitchControlsToGyroscope();
  void SwitchToKeyboard();

  // Back to third person, before the scene is left.
  static void ChangeCameraMode();

 protected:
  NEEDS_WIRING(gamePlayLevelManager, gameButtonsInputManager, gameResultsController, gamePlayScreen, gameMenuScreen,
               pauseMenuScreen, resumeGameScreen, gameResultsScreen, gameFinishedMessageScreen, timeOutMessage,
               crashedOutMessage, levelStatusScree, levelSuccessGO, levelFailGO, gameFinishTitle, levelCompletedText,
               levelFailedText, levelNumberText, mainActionButtonImage, mainActionButtonText, respawnVehicleButton,
               switchCameraButtonCanvasGroup, switchCameraButtonModeIndexText, driftModeButton, driftModeButtonImage,
               carLightsSwitchButtonImage, speedAutoHandlerImage, cruiseControlICI)

  void OnCreate() override { instance = this; }

  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;

 private:
  // The camera's own, which it returns to after a boost.
  struct FieldsOfView {
    float cameraTPSMinFOV;
    float cameraTPSMaxFOV;
    float cameraFPSFOV;
    float cameraHoodFOV;
  };

  void FindPlayer();
  void HoldCarForStart();
  void PauseWhileAway();

  void OnPlayerDied();
  void OnFirstEnd();
  void OnFinalEnd();
  void OnScreenChanged(const UIScreen* screen);
  void ShowFinishedMessage(bool timedOut);
  void SetupResultsScreenForRun();
  void SetupResultsScreenForLevel(bool completed);
  void SetupResultsScreenForLevelFail();
  void ShowHeading(const Label& heading);
  void SetMainAction(const Sprite& icon, std::string_view term);
  void AfterInterstitial(std::function<void()> next);
  bool IsLevelUnfinished() const;

  void UpdateDailyTasksProgress();

  void SetUpButtons();
  void ShowCameraMode();
  void LockCameraToInterior();
  void UpdateFieldOfView();
  void UpdateCarButtons();
  void UpdateBoost();
  void SetSpeedAutoHandler(bool enabled);
  bool AreLightsOn() const;

  Ref<CarCamera> playerCamera;
  Ref<CarController> playerCar;
  Ref<QZ_PlayerHandler> playerHandler;
  Ref<Animator> offlineStartCameraAnimator;
  std::optional<FieldsOfView> cameraFieldsOfView;
  int dieCount = 0;
  double timeSpentInGameInSeconds = 0;  // since it was last reported
  bool runStatsReported = false;
  bool gameStarted = false;
  bool mayContinue = false;  // from the first end of the run until the offer is answered
  bool useSpeedBoost = false;
  bool isSpeedAutoHandlerEnabled = false;
  bool isDriftModeEnabled = false;
};

}  // namespace qv
