/*
 * Keeps the day's progress in Prefs beside the date of the last claim and hands it to ADTVMenu.
 * UpdateScreen is where a new day takes effect: unless the saved date is today's, progress goes
 * back to 0. The menu pays a reward itself and then calls SetCurrentRewardAsClaimed to count it.
 */
#include "progression/rewards/ad_tv_manager.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "progression/rewards/ad_tv_menu.h"
#include "progression/rewards/daily_rewards_manager.h"
#include "services/analytics.h"

namespace qv {
namespace {

constexpr int kUsualPoints = 5;

bool IsToday(const std::optional<DailyRewardsManager::Time>& time) {
  return time && time->convertTimeToSummedDate() == DailyRewardsManager::GetCurrentTime().convertTimeToSummedDate();
}

}  // namespace

int ADTVManager::MaximumProgress() const {
  return adTVMenu && adTVMenu->RewardsCount() > 0 ? adTVMenu->RewardsCount() : kUsualPoints;
}

int ADTVManager::CurrentProgress() const { return std::clamp(Prefs::GetInt(ADTV_PROGRESS), 0, MaximumProgress()); }

void ADTVManager::UpdateScreen() {
  const int progress = IsToday(DailyRewardsManager::GetTime(ADTV_LAST_PROGRESS_DATE)) ? CurrentProgress() : 0;
  if (progress != Prefs::GetInt(ADTV_PROGRESS)) Prefs::SetInt(ADTV_PROGRESS, progress);
  CheckRemainingTime();
  adTVMenu->UpdateMenu({progress});
  ShowBadge();
}

int ADTVManager::SetCurrentRewardAsClaimed(bool updateScreen) {
  int progress = CurrentProgress();
  if (progress < MaximumProgress()) {
    // Without today's date beside it, the next UpdateScreen would set the new progress back to 0.
    DailyRewardsManager::SaveTime(ADTV_LAST_PROGRESS_DATE, DailyRewardsManager::GetCurrentTime());
    Log::Info("Updating Reward Status: {}", progress);
    Prefs::SetInt(ADTV_PROGRESS, ++progress);
    AnalyticsManager::LogEvent_ADTVProgress(progress);
    CheckRemainingTime();
    ShowBadge();
  }
  if (updateScreen) UpdateScreen();
  return progress;
}

void ADTVManager::OnStep() {
  secondsRemainingUntilReset -= Clock::kStep;
  // UpdateScreen also refills the countdown from the clock, so the menu is then given the time to
  // the next midnight.
  if (secondsRemainingUntilReset <= 0) UpdateScreen();
  adTVMenu->UpdateRemainingTime(int(secondsRemainingUntilReset));
}

void ADTVManager::CheckRemainingTime() {
  secondsRemainingUntilReset = DailyRewardsManager::GetCurrentTime().SecondsUntilMidnight();
}

void ADTVManager::ShowBadge() { tvButtonNotificationIcon->SetActive(CurrentProgress() < MaximumProgress()); }

}  // namespace qv
