/*
 * Links the home scene's screens to the garage behind them. When enabled, it listens for screen
 * changes and then reopens the path to the last drive's mode, so those screens pass through
 * OnScreenChanged like later ones. That handler picks the camera target and what is visible, and
 * OnUpdate eases the camera towards it. A refund result taken in OnCreate waits until a screen is
 * active, and is then announced by a dialog whose callback shows the rows.
 */
#include "app/home/garage_screen_manager.h"

#include <array>

#include "app/ui/alerts.h"
#include "app/ui/ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_drag_controller.h"
#include "gameplay/camera/camera_shake.h"
#include "garage/screens/car_selection_menu.h"
#include "online/lobby/multiplayer_lobby_screen_manager.h"
#include "progression/rewards/received_rewards_screen.h"
#include "services/analytics.h"

namespace qv {

namespace {

// Indexed by the number of the LastGameMode value, so the order must follow the enum and a new
// mode needs a name here. FreeDrive, for one, is 5.
constexpr std::array kModeNames{"Unknown",           "OnlineFreeMode", "OnlineRacing",
                                "OnlineTrafficMode", "CareerLevels",   "FreeDrive"};

constexpr float kUsualFOV = 30;  // degrees
constexpr float kCustomizationFOV = 40;

bool IsAmong(const UIScreen* screen, const std::vector<Ref<UIScreen>>& screens) {
  return std::ranges::find(screens, screen, &Ref<UIScreen>::Get) != screens.end();
}

}  // namespace

GarageScreenManager::LastGameMode& GarageScreenManager::lastGameMode() { return Service<LastGameMode>(); }

void GarageScreenManager::OnCreate() {
  instance = this;
  multiplayerScreenManager = screenMultiplayerMode->Owner().Get<MultiplayerLobbyScreenManager>();
  // Read before OpenLastModeScreen resets the mode. With a mode to return to, autoInit is off and
  // this class opens the screens itself.
  UIManager::Instance()->autoInit = lastGameMode() == LastGameMode::Unknown;
  pendingLegacyRefund = LegacyTuningRefund::RunIfNeeded();
}

void GarageScreenManager::OnEnable() {
  // Must come before the screens are opened, or the handler would miss those changes.
  WhileEnabled(UIManager::Instance()->activeScreenChanged, [this](UIScreen* screen) { OnScreenChanged(screen); });
  OpenLastModeScreen();
}

void GarageScreenManager::OnStart() {
  if (pendingLegacyRefund.Applied && pendingLegacyRefund.IsEligible()) StartRoutine(AnnounceRefund());
}

Routine GarageScreenManager::AnnounceRefund() {
  while (!UIManager::Instance()->currentActiveScreen) co_await NextFrame();
  co_await NextFrame();
  const LegacyTuningRefund::Result& refund = pendingLegacyRefund;
  AnalyticsManager::LogEvent_LegacyTuningRefund(refund.Gold, refund.Diamonds, refund.GiftGold);
  // The dialog may outlast this object, so the callback holds a Ref and checks it before use.
  MessageAlert::Show(LegacyTuningRefundDialogPath, [self = Ref(this)] {
    if (self) self->ShowRefund();
  });
}

void GarageScreenManager::ShowRefund() {
  // Takes the refund out of the member, so that the same amounts aren't shown twice.
  const LegacyTuningRefund::Result refund = std::exchange(pendingLegacyRefund, {});
  ReceivedRewardsScreen* screen = ReceivedRewardsScreen::Instance();
  if (!screen) {
    return Log::Warning(
        "[GarageScreenManager] ReceivedRewardsScreen not found; the legacy refund was credited silently.");
  }
  std::vector<ReceivedRewardItem::Properties> rows;
  // A currency with nothing refunded gets no row. Gold appears as one total here, while the
  // analytics event gets its two parts separately.
  if (refund.TotalGold() > 0) rows.push_back({refund.TotalGold(), "coins_2", RewardItemView::Reward::MainCash});
  if (refund.Diamonds > 0) rows.push_back({refund.Diamonds, "crystals_2", RewardItemView::Reward::PremiumCash});
  screen->ShowItems(rows);
}

void GarageScreenManager::OnUpdate() {
  // Covers a fixed share of the remaining gap each time, so the movement slows near the target. If
  // the step were 0.02 seconds, the default speed of 0.5 would give a share of 0.01, and 50 would
  // become 49.8 on the way to 30.
  garageCameraFOVCurrent = Lerp(garageCameraFOVCurrent, garageCameraFOV, Clock::kStep * cameraFOVChangingSpeed);
  garageCamera->fieldOfView = garageCameraFOVCurrent;
  // On the main screen this follows the drag on each update. On other screens the value set by
  // OnScreenChanged stays.
  if (isMainScreenActive) cameraShakeManager->stopShaking = cameraDragController->isPressing;
}

// The screens on the way are opened too, so that Back leads through them.
void GarageScreenManager::OpenLastModeScreen() {
  // Read and reset in one step, so that enabling this object again doesn't reopen the old path.
  // Everything below must use the local copy.
  const LastGameMode mode = std::exchange(lastGameMode(), LastGameMode::Unknown);
  UIManager& screens = *UIManager::Instance();
  if (mode != LastGameMode::Unknown) {
    screens.OpenScreen(screenMainMenu);
    screens.OpenScreen(screenGameModeSelection);
  }
  // FreeDrive matches neither this nor a lobby, so it ends at the mode selection. Unknown opens
  // nothing at all.
  if (mode == LastGameMode::CareerLevels) screens.OpenScreen(screenCareerLevelSelection);
  OpenLobby(mode);
  Log::Info("Last game mode is: {}", kModeNames[size_t(mode)]);
}

void GarageScreenManager::OpenLobby(LastGameMode mode) {
  const auto open = [this](auto openMenu) {
    UIManager::Instance()->OpenScreen(screenMultiplayerMode);
    std::invoke(openMenu, *multiplayerScreenManager);
  };
  if (mode == LastGameMode::OnlineFreeMode) open(&MultiplayerLobbyScreenManager::OpenMenuOpenWorldMode);
  if (mode == LastGameMode::OnlineRacing) open(&MultiplayerLobbyScreenManager::OpenMenuRaceMode);
  if (mode == LastGameMode::OnlineTrafficMode) open(&MultiplayerLobbyScreenManager::OpenMenuTrafficMode);
}

void GarageScreenManager::OnScreenChanged(UIScreen* screen) {
  isMainScreenActive = screen == screenMainMenu;
  // Set on every change, which also clears a stop left over from a drag on the main screen.
  cameraShakeManager->stopShaking =
      IsAmong(screen, {carSelectionScreen, carCustomizationScreen, carUpdgradingScreen, characterCustomizationScreen});
  if (screen == carSelectionScreen) carSelectionMenu->OnScreenEnabled();
  // Only sets the target; OnUpdate does the moving, so the view doesn't jump between 30 and 40
  // degrees.
  garageCameraFOV = screen == carCustomizationScreen ? kCustomizationFOV : kUsualFOV;
  carSpecsView->SetActive(screen == carSelectionScreen || screen == carUpdgradingScreen);
  carSelectionMenu->activeVehicleHolder->SetActive(!IsAmong(screen, screensToDisableCar));
  for (Object* view : {premiumCashGo, defaultCashGo, playerExperienceGO}) {
    view->SetActive(!IsAmong(screen, screensToDisableCashes));
  }
}

}  // namespace qv
