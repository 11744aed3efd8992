/*
 * Describes one reward, pays it out and draws it as an entry that pops into view. One Properties
 * value serves both jobs, which keeps the amount shown equal to the amount paid. Grant changes the
 * player's balances and Setup just draws; neither calls the other, so a caller that wants both
 * must make both calls.
 */
#include "progression/rewards/received_reward_item.h"

#include "app/audio_manager.h"
#include "app/economy/currency.h"
#include "app/utilities.h"
#include "engine/scene/resources.h"
#include "packages/tween/tween.h"
#include "progression/levels/experience.h"

namespace qv {

using Reward = RewardItemView::Reward;

ReceivedRewardItem::Properties ReceivedRewardItem::Properties::Of(Reward type, int count) {
  const char* picture = type == Reward::MainCash      ? "coins_1"
                        : type == Reward::PremiumCash ? "crystals_1"
                                                      : "Experience_Level_Icon";
  return {count, picture, type};
}

void ReceivedRewardItem::Properties::Grant() const {
  switch (rewardType) {
    case Reward::MainCash: return CurrencyManager::GoldCurrency().Earn(count);
    case Reward::PremiumCash: return CurrencyManager::DiamondCurrency().Earn(count);
    case Reward::ExperiencePoints: return PlayerExperienceLevelManager::AddExperiencePoints(count);
    case Reward::Car: return;
  }
}

void ReceivedRewardItem::Setup(const Properties& props, float animationStartDelay) {
  const bool isCar = props.rewardType == Reward::Car;
  carImage->SetActive(isCar);
  itemCountText->Owner().SetActive(!isCar);
  itemCountText->text = "+" + UTILITIES::GetBeautifiedPrice(props.count, " ");
  const auto sprite = Resources::Load<Sprite>(props.spriteResourcePath);
  itemImage->sprite = sprite ? *sprite : Sprite();

  Object& popping = mainRectTransform->Owner();
  // The entry stays transparent through its delay and appears as the tween starts, together with
  // its sound. Stopping earlier tweens first keeps a repeated Setup from having two of them scale
  // one object.
  canvasGroup->alpha = 0;
  Tweens::StopAll(popping);
  popping.SetLocalScale(Vec3(1.5f));
  Tweens::Scale(popping, Vec3(1), 1).With(Ease::OutBack).After(animationStartDelay).InRealTime().OnStart(*this, [this] {
    canvasGroup->alpha = 1;
    AudioManager::Play(SoundType::CashConfirmed);
  });
}

}  // namespace qv
