/*
 * Redraws the experience bar on each change and starts a routine, unless one is running, that
 * claims the rewards owed. The routine waits until the same screen has stayed active long enough,
 * then claims and shows the level-up screen if anything was granted. A screen that opens in the
 * frame in which the wait began holds the claim back for as long as it is active. Disabling the
 * view ends the wait, and enabling it begins a new one.
 */
#include "progression/levels/player_level_view.h"

#include "app/ui/ui_manager.h"

namespace qv {
namespace {

constexpr float kLeastFill = 0.05f;
constexpr float kLeastSettleSeconds = 0.1f;
constexpr int kLeastSettleFrames = 2;

}  // namespace

void PlayerLevelView::OnEnable() {
  WhileEnabled(PlayerExperienceLevelManager::onPlayerExperienceChanged, [this] { OnExperienceChanged(); });
  // Run once by hand, so that the bar is current and rewards left over from before are claimed
  // without waiting for a change.
  OnExperienceChanged();
}

void PlayerLevelView::OnDisable() {
  SubscribeToScreenChanges(false);
  claimRoutine.Stop();
}

UIScreen* PlayerLevelView::ActiveScreen() {
  const UIManager* manager = UIManager::Instance();
  return manager ? manager->currentActiveScreen.Get() : nullptr;
}

void PlayerLevelView::OnExperienceChanged() {
  UpdateView();
  StartClaimRoutine();
}

void PlayerLevelView::UpdateView() {
  const LevelInfo info = PlayerExperienceLevelManager::GetLevelInfo();
  levelNumberText->text = std::to_string(info.Level);
  // An empty level still shows a bar that is 5% full.
  levelProgressImage->fillAmount = std::max(info.Progress, kLeastFill);
  totalExperiencePointsText->text = std::to_string(PlayerExperienceLevelManager::GetExperiencePointsAmount());
  currentAndNextLevelView->SetActive(!info.IsMaxLevel);
  maxLevelReachedView->SetActive(info.IsMaxLevel);
  // At the top there is no next level to describe, so the texts below keep their old values inside
  // the hidden view.
  if (info.IsMaxLevel) return maxLevelReachedTitleParamsManager->SetParameter("max_level", levelNumberText->text);

  currentLevelText->text = levelNumberText->text;
  nextLevelText->text = std::to_string(info.Level + 1);
  experiencePointsOverview->text = fmt::format("{}/<b>{}</b>", info.XpIntoLevel, info.XpRequiredForLevel);
  xpRequiredParamsManager->SetParameter("xp_points", std::to_string(info.XpRequiredForLevel - info.XpIntoLevel));
}

void PlayerLevelView::StartClaimRoutine() {
  // A change during the wait needs no second routine, because the claim reads the level only when
  // the wait is over.
  if (claimRoutine.IsRunning() || !IsActiveAndEnabled()) return;
  blockedScreen = nullptr;
  // The frame is noted and the old block cleared before subscribing, since the handler compares
  // against both.
  claimPendingFrame = Clock::FrameNumber();
  SubscribeToScreenChanges(true);
  claimRoutine = StartRoutine(ClaimWhenSettled());
}

Routine PlayerLevelView::ClaimWhenSettled() {
  const float settle = std::max(uiSettleSecondsBeforeLevelUp, kLeastSettleSeconds);
  float seconds = 0;
  int frames = 0;
  // By the next frame the handler can no longer accept a screen, so blockedScreen is final before
  // the first look.
  co_await NextFrame();
  // Both limits must be met. With a settle time of 0.5 s, a single slow frame of 0.6 s satisfies
  // the seconds but counts as one frame, so the loop goes on for another.
  for (Ref<UIScreen> previous; seconds < settle || frames < kLeastSettleFrames; co_await NextFrame()) {
    UIScreen* screen = ActiveScreen();
    // A newly seen screen differs from previous, so its first frame counts for nothing. Any
    // change, or having no screen at all, starts both counts again from 0.
    const bool settled = screen && screen != blockedScreen && screen == previous;
    seconds = settled ? seconds + Clock::RealDelta() : 0;
    frames = settled ? frames + 1 : 0;
    previous = screen;
  }
  SubscribeToScreenChanges(false);
  if (const auto summary = PlayerExperienceLevelManager::ClaimPendingLevelRewards())
    playerLevelUpScreen->Show(*summary);
}

void PlayerLevelView::SubscribeToScreenChanges(bool subscribe) {
  if (subscribe == subscribedToScreenChanges) return;
  UIManager* manager = UIManager::Instance();
  // Without a manager the flag stays false, so that a later call can still subscribe.
  subscribedToScreenChanges = subscribe && manager;
  if (!manager) return;
  if (!subscribe) return manager->activeScreenChanged.Unsubscribe(*this);
  manager->activeScreenChanged.Subscribe(*this,
                                         [this](UIScreen* screen) { OnActiveScreenChangedWhileClaimPending(screen); });
}

// The screen that the view stands on is announced after it has enabled the view, and must not block its own claim.
void PlayerLevelView::OnActiveScreenChangedWhileClaimPending(UIScreen* screen) {
  // Only the first screen announced in the noted frame is taken; later ones do not replace it.
  if (blockedScreen || Clock::FrameNumber() != claimPendingFrame || Owner().IsWithin(screen->Owner())) return;
  blockedScreen = screen;
}

}  // namespace qv
