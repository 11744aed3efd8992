/*
 * Declares the claim dialog for a touched coin: LootManager calls Setup with the coin and then
 * Open, and hears of a claim through the static OnUserClaimedLoot, which it can subscribe to
 * without an instance.
 */
#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/loot/loot_item.h"

namespace qv {

// Offers a touched coin's worth for a rewarded ad.
class LootClaimedViewController : public Component {
 public:
  static inline Event<const LootItem::Properties&> OnUserClaimedLoot;

  Ref<Image> coinImage;
  Ref<Label> coinCountText;
  Sprite goldCoinSprite, diamondCoinSprite;
  Color goldCoinColor, diamondCoinColor;

  void Setup(const LootItem::Properties& properties);

  void Open() { Owner().SetActive(true); }

  void Close() { Owner().SetActive(false); }

  void OnClaimClicked();

 protected:
  NEEDS_WIRING(coinImage, coinCountText)
  void OnStart() override;

 private:
  void GrantLoot(const LootItem::Properties& coin);

  std::optional<LootItem::Properties> lootProperties;
};

}  // namespace qv
