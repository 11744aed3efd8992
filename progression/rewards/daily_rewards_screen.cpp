/*
 * Shows the calendar and pays the due day. DailyRewardsManager calls SetRewardsData with the day
 * and whether it is claimed, and the day cells, buttons and scroll position follow from these two.
 * ClaimReward pays once or twice the amount and reports to the manager, which calls SetRewardsData
 * again with the day claimed; then the pop-up is shown.
 */
#include "progression/rewards/daily_rewards_screen.h"

#include "app/player_vehicles_manager.h"
#include "services/ads/ad_manager.h"

namespace qv {
namespace {

using Reward = RewardItemView::Reward;

void GrantCar(const RewardItemView& day) {
  if (day.rewardType != Reward::Car) return;
  if (const Vehicle* car = PlayerVehiclesManager::Instance()->GetVehicleByID(day.rewardId)) car->SetIsBought(true);
}

}  // namespace

void DailyRewardsScreen::OnEnable() {
  Init();
  ScrollToCurrentWeek();
}

void DailyRewardsScreen::Init() {
  // OnEnable and SetRewardsData can come in either order; a second run would hide the calendar
  // behind alertView again.
  if (std::exchange(isInited, true)) return;
  allRewards = Owner().GetAllInChildren<RewardItemView>();
  comeNextDayText->SetActive(false);
  claimRewardButton->Owner().SetActive(false);
  doubleRewardButton->SetActive(false);
  rewardsScrollRect->Owner().SetActive(false);
  alertView->SetActive(true);
}

void DailyRewardsScreen::SetRewardsData(int day, bool isReceived) {
  Init();
  currentDay = day;
  isCurrentRewardClaimed = isReceived;
  CheckCarsRewards();
  alertView->SetActive(false);
  rewardsScrollRect->Owner().SetActive(true);
  SetupRewards();
}

void DailyRewardsScreen::CheckCarsRewards() const {
  // Cars of earlier days are marked as bought again on each refresh; the current day's is left to
  // ClaimReward.
  for (int day = 1; day < currentDay; ++day) GrantCar(*allRewards.at(day - 1));
}

void DailyRewardsScreen::SetupRewards() {
  using enum RewardItemView::RewardStatus;
  const auto today = isCurrentRewardClaimed ? Received : Current;
  for (int day = 1; day <= int(allRewards.size()); ++day) {
    allRewards[day - 1]->UpdateReward(day < currentDay ? Received : day == currentDay ? today : Waiting);
  }
  SetupButtons();
  ScrollToCurrentWeek();
}

void DailyRewardsScreen::SetupButtons() {
  const bool due = !isCurrentRewardClaimed;
  // A car can't be doubled, so it gets only the plain claim button.
  const bool isCar = due && allRewards.at(currentDay - 1)->rewardType == Reward::Car;
  comeNextDayText->SetActive(!due && currentDay < DailyRewardsManager::maxRewardsCount);
  doubleRewardButton->SetActive(due && !isCar);
  doubleRewardHighlighter->SetActive(!isCar);
  claimRewardButton->Owner().SetActive(due);
  claimRewardButton->color = isCar ? claimRewardButtonGreenColor : kWhite;
  claimRewardButtonText->color = isCar ? kWhite : claimRewardButtonDarkTextColor;
  claimHighlighter->SetActive(isCar);
}

void DailyRewardsScreen::ScrollToCurrentWeek() {
  // Days 1 to 7 give week 0 and day 8 gives week 1, an offset of 580. The max keeps day 0, before
  // the day is known, at the top.
  const int week = std::max(currentDay - 1, 0) / kDaysInWeek;
  rewardsScrollRect->SetOffset({0, float(week) * kWeekHeight});
}

void DailyRewardsScreen::OnDoubleRewardClicked() {
  AdManager::ShowRewardedThen(*this, [this] { ClaimReward(2); });
}

void DailyRewardsScreen::ClaimReward(int rewardMultiplier) {
  // A second click, or an ad that ends after the day was claimed, pays nothing.
  if (isCurrentRewardClaimed) return;
  const RewardItemView& day = *allRewards.at(currentDay - 1);
  auto reward = ReceivedRewardItem::Properties::Of(day.rewardType, rewardMultiplier * day.rewardCount);
  if (day.rewardType == Reward::MainCash || day.rewardType == Reward::PremiumCash) {
    reward.Grant();
  } else {
    reward.spriteResourcePath = day.spriteResourcePath;
    GrantCar(day);
  }
  // Sets isCurrentRewardClaimed, by way of ShowDay, before the pop-up opens.
  dailyRewardsManager->SetCurrentRewardClaimed(true);
  receivedRewardsScreen->ShowItems({reward});
}

}  // namespace qv
