#include "progression/loot/loot_claimed_view_controller.h"

#include "app/audio_manager.h"
#include "app/economy/currency.h"
#include "services/ads/ad_manager.h"

namespace qv {
namespace {

bool IsDiamond(const LootItem::Properties& coin) { return coin.lootType == LootItem::LootType::DiamondCoin; }

}  // namespace

void LootClaimedViewController::OnStart() {
  if (!lootProperties) Close();
}

void LootClaimedViewController::Setup(const LootItem::Properties& properties) {
  lootProperties = properties;
  coinCountText->text = fmt::format("+{}", properties.rewardCount);
  coinCountText->color = IsDiamond(properties) ? diamondCoinColor : goldCoinColor;
  coinImage->sprite = IsDiamond(properties) ? diamondCoinSprite : goldCoinSprite;
}

// The car rolls on behind the ad and may touch another coin, so the ad pays for the one it was started for.
void LootClaimedViewController::OnClaimClicked() {
  if (!lootProperties || !AdManager::ShowRewardedThen(*this, [this, coin = *lootProperties] { GrantLoot(coin); }))
    Close();
}

void LootClaimedViewController::GrantLoot(const LootItem::Properties& coin) {
  CurrencyManager::OfType(IsDiamond(coin) ? CurrencyType::Diamond : CurrencyType::Gold)->Earn(coin.rewardCount);
  AudioManager::Play(SoundType::CashConfirmed);
  if (lootProperties && lootProperties->index == coin.index) {
    lootProperties.reset();
    Close();
  }
  OnUserClaimedLoot.Raise(coin);
}

}  // namespace qv
