/*
 * Runs a sliding drawer with a tab of free gifts. Opening and closing share one animation that
 * plays either way; the drawer's objects are switched on before it opens, and off once it has slid
 * away. A gift tap opens a link or shares the game, then a delayed routine pays the gold and
 * stores a claim. The stored claims decide which tab is shown first and how the gift rows look.
 */
#include "app/home/more_options_menu_manager.h"

#include "app/common_variables.h"
#include "app/economy/currency.h"
#include "app/utilities.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "packages/device/sharing.h"
#include "packages/localization/localization.h"
#include "packages/tween/tween.h"
#include "progression/rewards/received_rewards_screen.h"

namespace qv {
namespace {

using namespace COMMON_VARIABLES;

constexpr float kSlideSeconds = 0.7f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kDarkness = 150 / 255.f;
constexpr float kGiftDelay = 3;  // game seconds
constexpr Color kOpenTabColor = Color::Hex(0xFFC400);

// Claims are stored by position, so reordering `freeGiftLinks` would move a player's claims to
// other gifts. The key of the gift at 3 ends in 3.
std::string ClaimKey(size_t index) { return fmt::format("{}{}", PREFERENCES::FREE_GIFTS, index); }

bool IsClaimed(size_t index) { return Prefs::GetBool(ClaimKey(index)); }

// Takes an element's field from one end to the other, in place of any such move under way.
template <class T>
Tween Move(const Component& element, T& field, T closed, T open, bool opening, float seconds) {
  Tweens::StopAll(element);
  // Jumps to the starting end first: the darkness opens from 0 to about 0.59, and closes from 0.59
  // to 0.
  field = opening ? closed : open;
  return Tweens::Field(element, field, opening ? open : closed, seconds).With(Ease::InOutCubic).InRealTime();
}

}  // namespace

void MoreOptionsMenuManager::OpenMenu() {
  // Starts on the gifts while one is unclaimed, otherwise on the second tab.
  OpenTab(HasUnclaimedGift() ? 0 : 1);
  SetSwitchedOn(true);
  Animate(true);
}

void MoreOptionsMenuManager::CloseMenu() { Animate(false); }

void MoreOptionsMenuManager::OpenTab(int index) {
  RefreshGifts();
  for (int i = 0; i < std::ssize(contents); ++i) {
    contents[i]->SetActive(i == index);
    contentsButtonsImages.at(i)->color = i == index ? kOpenTabColor : kWhite;
  }
}

void MoreOptionsMenuManager::FreeGiftButtonClicked(int index) {
  // The cast turns a negative index into a huge one, so this one comparison refuses both ends.
  if (size_t(index) >= freeGiftLinks.size()) return Log::Warning("Invalid free gift index: {}", index);
  if (freeGiftLinks[index].empty()) {
    Sharing().Share(Localization::Translate("Invitation Message") + " " + LINKS::ShareLink());
  } else {
    OpenLink(freeGiftLinks[index]);
  }
  StartRoutine(PayGiftSoon(index));
}

void MoreOptionsMenuManager::RateButtonClicked() const { OpenLink(LINKS::StorePage()); }

void MoreOptionsMenuManager::OnEnable() {
  if (std::exchange(animateMenuWhenMainScreenReturns, false)) OpenMenu();
}

void MoreOptionsMenuManager::OnStart() {
  // OnEnable may have opened the drawer already, and this must not shut it again.
  if (!isMenuOpen) SetSwitchedOn(false);
}

std::vector<std::string> MoreOptionsMenuManager::DefaultLinks() {
  using namespace LINKS;
  return {Instagram(), TikTok(), YouTube(), "", Facebook(), Discord(), Telegram()};
}

void MoreOptionsMenuManager::SetSwitchedOn(bool on) {
  darkBackground->Owner().SetActive(on);
  menu->Owner().SetActive(on);
  menu->anchoredPosition = menuHiddenPosition;
  canvas->SetEnabled(on);
  canvas->Owner().SetActive(on);
}

void MoreOptionsMenuManager::Animate(bool opening) {
  isMenuOpen = opening;
  buttonImage->Owner().SetLocalRotation(Euler(0, 0, opening ? 180 : 0));
  UiRect& button = *openMoreOptionsMenuButton;
  Move(*darkBackground, darkBackground->color.a, 0.f, kDarkness, opening, kFadeSeconds);
  Move(button, button.anchoredPosition, buttonDefaultPosition, buttonOpenPosition, opening, kSlideSeconds);
  Tween slide = Move(*menu, menu->anchoredPosition, menuHiddenPosition, menuActivePosition, opening, kSlideSeconds);
  // Waits for the menu's slide, 0.7 s against the fade's 0.4 s, since switching off sooner would
  // cut the drawer off midway.
  if (!opening) slide.OnComplete(*this, [this] { SetSwitchedOn(false); });
}

bool MoreOptionsMenuManager::HasUnclaimedGift() const {
  for (size_t i = 0; i < rewardsTexts.size(); ++i) {
    if (!IsClaimed(i)) return true;
  }
  return false;
}

void MoreOptionsMenuManager::RefreshGifts() {
  for (size_t i = 0; i < rewardsTexts.size(); ++i) {
    rewardsTexts[i]->text = UTILITIES::GetBeautifiedPrice(rewardCount, " ");
    if (!IsClaimed(i)) continue;
    rewardsTexts[i]->color = rewardsIcons.at(i)->color = rewardsDisabledColor;
    rewardsIcons[i]->sprite = checkedIconSprite;
  }
}

Routine MoreOptionsMenuManager::PayGiftSoon(int index) {
  co_await Seconds(kGiftDelay);
  // Checked after the wait, as several taps can each start a routine: of two taps one second
  // apart, the first pays and the second finds the claim stored.
  if (IsClaimed(index)) co_return;
  CurrencyManager::GoldCurrency().Earn(rewardCount);
  Prefs::SetBool(ClaimKey(index), true);
  ReceivedRewardsScreen* popUp = ReceivedRewardsScreen::Instance();
  if (popUp) {
    popUp->ShowItems({{rewardCount, "coins_2", RewardItemView::Reward::MainCash}});
    animateMenuWhenMainScreenReturns = true;
  } else {
    Log::Warning("Received Rewards Screen was not found in the scene.");
  }
  RefreshGifts();
}

// Without `qv::` the name would find this method itself, and the call would recurse without end.
void QuickLinkOpener::OpenLink(const std::string& url) const { qv::OpenLink(url); }

}  // namespace qv
