/*
 * Show copies a price into a label and a coin image and remembers nothing, so the owner has to
 * call it again when the price changes.
 */
#pragma once

#include "app/common_variables.h"
#include "app/economy/currency.h"
#include "app/utilities.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

// A price in the colour of its currency, beside that currency's coin.
struct PriceTag {
  Ref<Label> priceText;
  Ref<Image> coinImage;
  Sprite defaultCoinSprite, premiumCoinSprite;

  void Show(const Pricing& pricing, std::string_view divider) const {
    // A currency other than gold gets the premium colour and coin.
    const bool isGold = pricing.currencyType == CurrencyType::Gold;
    priceText->text = UTILITIES::GetBeautifiedPrice(pricing.amount, divider);
    priceText->color = isGold ? COMMON_VARIABLES::COLORS::mainCashColor : COMMON_VARIABLES::COLORS::premiumCashColor;
    coinImage->sprite = isGold ? defaultCoinSprite : premiumCoinSprite;
  }
};

}  // namespace qv
