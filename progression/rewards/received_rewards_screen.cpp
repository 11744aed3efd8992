/*
 * Opens the pop-up, adds an entry per reward with staggered delays and holds back the continue
 * button until the last one has had its turn.
 */
#include "progression/rewards/received_rewards_screen.h"

#include "app/ui/ui_manager.h"

namespace qv {
namespace {

// Real seconds.
constexpr float kFirstItemDelay = 0.3f;
constexpr float kBetweenItems = 0.2f;

}  // namespace

void ReceivedRewardsScreen::ShowItems(const std::vector<ReceivedRewardItem::Properties>& items) {
  UIManager::Instance()->OpenScreen(thisScreen);
  float delayCounter = kFirstItemDelay;
  for (const auto& item : items) {
    Instantiate(itemPrefab, *itemsHolder).Get<ReceivedRewardItem>()->Setup(item, delayCounter);
    // Three items start at 0.3, 0.5 and 0.7 seconds, and the button unlocks at 0.9.
    delayCounter += kBetweenItems;
  }
  continueButton->interactable = false;
  StartRoutine(AllowContinueAfter(delayCounter));
}

void ReceivedRewardsScreen::OnContinueButtonClicked() { UIManager::Instance()->OnBackButtonPressed(); }

void ReceivedRewardsScreen::OnEnable() {
  if (itemsHolder->Children().empty()) continueButton->interactable = true;
}

void ReceivedRewardsScreen::OnDisable() {
  // Entries left behind would stand beside those of the next showing.
  for (Object* item : itemsHolder->Children()) item->Destroy();
}

Routine ReceivedRewardsScreen::AllowContinueAfter(float seconds) {
  co_await RealSeconds(seconds);
  continueButton->interactable = true;
}

}  // namespace qv
