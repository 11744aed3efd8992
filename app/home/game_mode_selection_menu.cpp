/*
 * Runs the screen where a drive is chosen. It stores the mode and traffic picks in the preferences
 * and keeps online play behind a sign-in to the platform's game service. A player who isn't signed
 * in gets a notice with exchangeable pages; the end of a sign-in comes back through the handler
 * set in OnEnable. The second component moves the mode buttons in.
 */
#include "app/home/game_mode_selection_menu.h"

#include "app/ui/animators/widget_animators.h"
#include "app/ui/ui_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/label.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/run/game_play_handler.h"
#include "packages/device/platform.h"
#include "services/game_services.h"

namespace qv {

void GameModeSelectionMenu::SelectGameMode(int index) {
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::GAME_MODE_INDEX, index);
}

void GameModeSelectionMenu::SelectTrafficMode(int index) {
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX, index);
}

void GameModeSelectionMenu::OpenMultiplayerModeScreen() {
  // Either condition is enough. While sign-in is required, a desktop with
  // skipSignInForOtherPlatforms off still needs a signed-in player.
  const bool exempt = !GameServicesGate::SignInRequired || (skipSignInForOtherPlatforms && !Device().IsMobile());
  if (exempt || NativeGameServices().IsSignedIn()) return UIManager::Instance()->OpenScreen(multiplayerModeScreen);

  const bool android = Device().platform == Platform::Android;
  signInMessageAndroid->SetActive(android);
  signInMessageiOS->SetActive(!android);
  // The notice may have been closed on a troubleshooting page, so it is put back to its main one
  // before it is shown.
  ShowNoticePage(*mainContent);
  signInNoticeAlert->SetActive(true);
}

void GameModeSelectionMenu::SignIn() { NativeGameServices().SignIn(); }

void GameModeSelectionMenu::OpenTroubleShootButtonClicked() {
  ShowNoticePage(Device().platform == Platform::IPhone ? *iosTroubleshoot : *androidTroubleshoot);
}

void GameModeSelectionMenu::ShowNoticePage(const Object& page) {
  // Compares addresses, so the page must be one of these three; another object would leave them
  // all hidden.
  for (Object* each : {mainContent, androidTroubleshoot, iosTroubleshoot}) each->SetActive(each == &page);
}

void GameModeSelectionMenu::OpenLeaderboards() { NativeGameServices().ShowLeaderboards(); }

void GameModeSelectionMenu::OpenAchievements() { NativeGameServices().ShowAchievements(); }

void GameModeSelectionMenu::OnEnable() {
  // Both settings are static and may still hold an earlier choice, which would turn a drive
  // started here into a career level or an online one.
  GamePlayLevelManager::enableLevelMode() = false;
  QZ_GamePlayHandler::onlineMode() = QZ_GamePlayHandler::OnlineMode::None;
  ShowServiceButtons();
  WhileEnabled(NativeGameServices().onSignInFinished, [this](bool succeeded) {
    // The buttons are refreshed after a failed sign-in too, but the notice then stays open for
    // another try.
    ShowServiceButtons();
    if (succeeded) CloseSignInNotice();
  });
  // Comes after the subscription, so that a sign-in finishing during this call still reaches the
  // handler.
  if (!NativeGameServices().IsSignedIn()) GameServicesManager::Instance()->Initialize();
}

void GameModeSelectionMenu::OnStart() {
  careerProgress->text = std::to_string(LevelsManager::Instance()->PercentCompleted()) + '%';
  if (GameServicesGate::SignInRequired) SignIn();
}

void GameModeSelectionMenu::ShowServiceButtons() {
  for (Object* button : {leaderboardsButton, achievementsButton}) button->SetActive(NativeGameServices().IsSignedIn());
}

void GameModeSelection::OnEnable() {
  constexpr float kSeconds = 1;
  // The contents go to their outer position before anything moves, then come in over the same time
  // as the buttons.
  for (const auto& content : gameModesButtonsContentsPositionAnimators) content->ResetToOutPosition();
  for (const auto& button : gameModesButtonsPositionAnimators) button->AnimateIn(kSeconds);
  for (const auto& content : gameModesButtonsContentsPositionAnimators) content->AnimateIn(kSeconds);
}

}  // namespace qv
