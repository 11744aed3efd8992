/*
 * Shows the row of ad rewards and moves it on a point at a time. ApplyMenuState draws the whole
 * panel from one progress value. RewardUser pays, has ADTVManager save the new progress and raises
 * hasPendingProgressAnimation, while currentProperties keeps the old progress. When the panel is
 * enabled again, OnEnable unfolds it and BeginPendingProgressAnimation plays the step from old to
 * new. FinishPendingProgressAnimation lowers the flag and gives the panel back to the player.
 */
#include "progression/rewards/ad_tv_menu.h"

#include "engine/core/log.h"
#include "services/ads/ad_manager.h"

namespace qv {
namespace {

using Reward = RewardItemView::Reward;

// Real seconds.
constexpr float kOpenSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.29411763f;
constexpr float kCloseSeconds = 0.4f;

constexpr float kCollectedAlpha = 0.5f;
constexpr float kLastPointPause = 0.35f;  // of the slider's time, when it has nowhere to go
constexpr Vec3 kFolded{1, 0, 1};

}  // namespace

void ADTVMenu::OnEnable() {
  ApplyMenuState(currentProperties);
  if (hasPendingProgressAnimation) return PlayOpeningAnimation();
  // It may have been covered while it was opening.
  mainContentRectTransform->Owner().SetLocalScale(Vec3(1));
  canvasGroup->alpha = 1;
  // Unfold turns input off until it completes, so a panel covered midway would otherwise stay
  // locked.
  canvasGroup->interactable = true;
}

void ADTVMenu::OnDisable() {
  unfolding.Stop();
  // The flag stays raised, so a step cut short here is played from its start when the panel comes
  // back.
  progressAnimationSequence.Stop();
}

void ADTVMenu::UpdateMenu(Properties properties) {
  // A state from outside wins over a running step: the step is stopped, the new progress is drawn
  // at once and the flag is lowered.
  progressAnimationSequence.Stop();
  ApplyMenuState(properties);
  FinishPendingProgressAnimation();
}

void ADTVMenu::UpdateRemainingTime(int seconds) {
  // The text is built only when the whole second changes. 45 seconds read 45, 125 read 02:05 and
  // 3725 read 01:02:05.
  if (std::exchange(shownSeconds, seconds) == seconds) return;
  std::string time = fmt::format("{:02}", seconds % 60);
  if (seconds >= 60) time = fmt::format("{:02}:{}", seconds / 60 % 60, time);
  if (seconds >= 3600) time = fmt::format("{:02}:{}", seconds / 3600, time);
  timeRemainingParams->SetParameter("time", time);
}

// ---- Rewards

void ADTVMenu::ShowAdClicked() {
  AdManager::ShowRewardedThen(*this, [this] { RewardUser(); });
}

void ADTVMenu::RewardUser() {
  if (hasPendingProgressAnimation) return;
  const int progress = currentProperties.currentProgress;
  if (progress >= RewardsCount()) return Log::Warning("Cannot claim AD TV reward at progress {}.", progress);
  // When the stored progress differs from the panel's, the panel is redrawn and nothing is paid.
  if (progress != adTVManager->CurrentProgress()) return adTVManager->UpdateScreen();

  // Only gold and diamonds are paid here: experience comes from the career and the daily tasks alone.
  const AdRewards& point = rewardsItems[progress];
  if (point.rewardType == Reward::MainCash || point.rewardType == Reward::PremiumCash) {
    ReceivedRewardItem::Properties::Of(point.rewardType, point.rewardAmount).Grant();
  }
  // False, since UpdateScreen would move currentProperties to the new progress here, and the step
  // must start from the old one.
  adTVManager->SetCurrentRewardAsClaimed(false);
  // Raised before the pop-up is shown, as whatever reopens the panel looks at it.
  hasPendingProgressAnimation = true;
  SetWatchAdButtonInteractable(false);
  ShowReceivedReward(point);
}

void ADTVMenu::ShowReceivedReward(const AdRewards& point) {
  ReceivedRewardsScreen* popUp =
      receivedRewardsScreen ? receivedRewardsScreen.Get() : ReceivedRewardsScreen::Instance();
  if (popUp) return popUp->ShowItems({{point.rewardAmount, GetRewardSpritePath(point.rewardType), point.rewardType}});
  Log::Warning("Received Rewards Screen was not found in the scene.");
  // No pop-up will cover and reopen the panel, so the step is started from here.
  PlayOpeningAnimation();
}

const std::string& ADTVMenu::GetRewardSpritePath(Reward type) const {
  return type == Reward::PremiumCash ? premiumCashRewardSpritePath : mainCashRewardSpritePath;
}

// ---- What it shows

void ADTVMenu::ApplyMenuState(Properties properties) {
  const int progress = std::clamp(properties.currentProgress, 0, RewardsCount());
  const bool finished = progress == RewardsCount();
  currentProperties = {progress};
  SetWatchAdButtonInteractable(false);

  progressText->text = fmt::format("({}/{})", progress, RewardsCount());
  titleMain->SetActive(!finished);
  titleNoRewardsAvailable->SetActive(finished);
  watchAdButton->Owner().SetActive(!finished);
  remainingTimeRect->Owner().SetActive(progress > 0);
  remainingTimeRect->anchoredPosition = finished ? remainingTimeBigPosition : remainingTimeDefaultPosition;
  remainingTimeRect->sizeDelta = finished ? remainingTimeBigSize : remainingTimeDefaultSize;
  for (int index = 0; index < RewardsCount(); ++index) ApplyPointState(index, progress);
  progressSlider->SetValue(GetSliderValue(progress));
}

void ADTVMenu::ApplyPointState(int index, int progress) {
  const AdRewards& item = rewardsItems[index];
  const bool collected = index < progress;
  item.canvasGroup->alpha = collected ? kCollectedAlpha : 1;
  item.checkIcon->SetActive(collected);
  item.point->color = collected ? activePointColor : defaultPointColor;
  item.point->Owner().SetLocalScale(Vec3(1));
  // The point at progress is the next to collect; in a finished row no index matches.
  item.pointOutline->SetActive(index == progress);
  item.highlighter->SetActive(index == progress);
}

float ADTVMenu::GetSliderValue(int progress) const {
  // The slider counts points from 1, so progress 0 asks for 1. With a maximum of 5, progress 4 and
  // 5 both stand at 5.
  return std::clamp(float(progress + 1), progressSlider->minValue, progressSlider->maxValue);
}

void ADTVMenu::RefreshWatchAdButtonState() {
  SetWatchAdButtonInteractable(!hasPendingProgressAnimation && currentProperties.currentProgress < RewardsCount() &&
                               AdManager::IsRewardedAdReady());
}

void ADTVMenu::SetWatchAdButtonInteractable(bool usable) {
  watchAdButton->interactable = usable;
  watchAdButtonHighlighter->SetActive(usable);
}

// ---- Animation

void ADTVMenu::OpenMenu() {
  Owner().SetActive(true);
  PlayOpeningAnimation();
}

void ADTVMenu::CloseMenu() {
  Unfold(0, kCloseSeconds, kCloseSeconds, [this] { Owner().SetActive(false); });
}

void ADTVMenu::PlayOpeningAnimation() {
  mainContentRectTransform->Owner().SetLocalScale(kFolded);
  canvasGroup->alpha = 0;
  Unfold(1, kOpenSeconds, kFadeInSeconds, [this] { BeginPendingProgressAnimation(); });
}

// The height is also the target alpha, so 1 opens the panel and 0 closes it.
void ADTVMenu::Unfold(float height, float seconds, float fadeSeconds, std::function<void()> then) {
  canvasGroup->interactable = false;
  unfolding.Stop();
  unfolding = Sequence(*this)
                  .Then(Tweens::Scale(mainContentRectTransform->Owner(), {1, height, 1}, seconds).With(Ease::OutCubic))
                  .Alongside(Tweens::Alpha(*canvasGroup, height, fadeSeconds))
                  .InRealTime()
                  .OnComplete(*this, std::move(then));
}

void ADTVMenu::BeginPendingProgressAnimation() {
  if (!hasPendingProgressAnimation) return FinishPendingProgressAnimation();
  const int from = currentProperties.currentProgress, to = from + 1;
  const float start = GetSliderValue(from), end = GetSliderValue(to);
  ApplyPointState(from, to);

  Sequence sequence(*this);
  sequence.Then(Punch(from, completedPointPunchDuration));
  // Equal on the last point when the slider is already at its end. The pause is then 0.35 of the
  // default 1.2 seconds, or 0.42.
  if (start == end) {
    sequence.Pause(kLastPointPause * sliderAnimationDuration);
  } else {
    const auto slide = [this](float value) { progressSlider->SetValue(value); };
    sequence.Then(Tweens::Between(*this, start, end, sliderAnimationDuration, slide).With(sliderAnimationEase));
    // With the defaults this is 0.25 + (1.2 - 0.2) = 1.25 seconds, 0.2 before the slide ends at
    // 1.45. A lead longer than the slide gives the end of the first punch.
    const float reveal = completedPointPunchDuration + std::max(sliderAnimationDuration - nextPointRevealLeadTime, 0.f);
    sequence.At(reveal, [this, to] { RevealNextPoint(to); });
  }
  progressAnimationSequence = sequence.InRealTime().OnComplete(*this, [this, to] {
    // Only now does currentProperties move on, so a step interrupted earlier still has its old
    // progress.
    ApplyMenuState({to});
    FinishPendingProgressAnimation();
  });
}

void ADTVMenu::FinishPendingProgressAnimation() {
  hasPendingProgressAnimation = false;
  canvasGroup->interactable = true;
  RefreshWatchAdButtonState();
}

void ADTVMenu::RevealNextPoint(int index) {
  if (index >= RewardsCount()) return;
  ApplyPointState(index, index);
  // Kept within the lead time, so that the punch is over when ApplyMenuState sets the scale back
  // to 1.
  if (nextPointRevealLeadTime > 0)
    Punch(index, std::min(completedPointPunchDuration, nextPointRevealLeadTime)).InRealTime();
}

Tween ADTVMenu::Punch(int index, float seconds) const {
  return Tweens::PunchScale(rewardsItems[index].point->Owner(), Vec3(completedPointPunchScale), seconds, 6, 0.5f);
}

}  // namespace qv
