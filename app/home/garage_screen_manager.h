#pragma once

#include <vector>

#include "app/ui/ui_screen.h"
#include "engine/scene/object.h"
#include "garage/tuning/legacy_tuning_refund.h"

namespace qv {

class Camera;
class CameraDragController;
class CameraShake;
class CarSelectionMenu;
class MultiplayerLobbyScreenManager;

// The home scene's hub: takes a player who comes back from a drive to where it began, and suits the garage to the
// screen that is open.
class GarageScreenManager : public Component {
 public:
  enum class LastGameMode { Unknown, OnlineFreeMode, OnlineRacing, OnlineTrafficMode, CareerLevels, FreeDrive };

  static constexpr char LegacyTuningRefundDialogPath[] = "_Prefabs/Legacy Tuning Refund";

  static inline Ref<GarageScreenManager> instance;

  Ref<UIScreen> screenMainMenu;
  Ref<UIScreen> screenGameModeSelection;
  Ref<UIScreen> screenMultiplayerMode;
  Ref<UIScreen> screenCareerLevelSelection;
  Ref<UIScreen> carSelectionScreen;
  Ref<UIScreen> carCustomizationScreen;
  Ref<UIScreen> carUpdgradingScreen;
  Ref<UIScreen> characterCustomizationScreen;

  Ref<CarSelectionMenu> carSelectionMenu;
  Ref<Object> carSpecsView;
  std::vector<Ref<UIScreen>> screensToDisableCar;

  Ref<Object> premiumCashGo;
  Ref<Object> defaultCashGo;
  Ref<Object> playerExperienceGO;
  std::vector<Ref<UIScreen>> screensToDisableCashes;

  Ref<Camera> garageCamera;
  Ref<CameraShake> cameraShakeManager;
  Ref<CameraDragController> cameraDragController;
  float garageCameraFOV = 30;  // degrees; what the camera eases towards
  float cameraFOVChangingSpeed = 0.5f;

  static GarageScreenManager* Instance() { return instance; }

  // Set by each driving scene, kept across the load, and used up here.
  static LastGameMode& lastGameMode();

 protected:
  NEEDS_WIRING(screenMainMenu, screenGameModeSelection, screenMultiplayerMode, screenCareerLevelSelection,
               carSelectionMenu, carSpecsView, premiumCashGo, defaultCashGo, playerExperienceGO, garageCamera,
               cameraShakeManager, cameraDragController)

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine AnnounceRefund();
  void ShowRefund();
  void OpenLastModeScreen();
  void OpenLobby(LastGameMode mode);
  void OnScreenChanged(UIScreen* screen);

  Ref<MultiplayerLobbyScreenManager> multiplayerScreenManager;
  LegacyTuningRefund::Result pendingLegacyRefund;
  float garageCameraFOVCurrent = 50;
  bool isMainScreenActive = false;
};

}  // namespace qv
