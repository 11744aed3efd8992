/*
 * Keeps the gold and diamond balances in the preferences and charges prices against them. Earning
 * and spending both end in Change, which stores the balance and then raises that currency's event.
 * Pricing looks up the currency for its type on each call.
 */
#include "app/economy/currency.h"

#include "app/common_variables.h"
#include "engine/core/json.h"
#include "engine/core/service.h"
#include "engine/store/prefs.h"

namespace qv::VELMORAX::Economy {

using namespace COMMON_VARIABLES;

int StoredCurrency::GetBalance() const { return Prefs::GetInt(key, defaultBalance); }

void StoredCurrency::Change(int64_t amount) {
  // Summed in 64 bits and clamped before narrowing: 2147483000 plus 1000 is stored as 2147483647
  // and doesn't wrap to a negative balance.
  Prefs::SetInt(key, int(std::clamp<int64_t>(GetBalance() + amount, INT32_MIN, INT32_MAX)));
  // After the write, since listeners read the balance back from the preferences.
  onUpdated.Raise();
}

GoldCurrency::GoldCurrency()
    : StoredCurrency(PREFERENCES::MAIN_CASH, DEFAULTS::DEFAULT_MAIN_CASH_COUNT, OnBalanceUpdated) {}

DiamondCurrency::DiamondCurrency()
    : StoredCurrency(PREFERENCES::PREMIUM_CASH, DEFAULTS::DEFAULT_PREMIUM_CASH_COUNT, OnBalanceUpdated) {}

// The type needs its Economy:: here, because the function of the same name hides it inside
// CurrencyManager.
GoldCurrency& CurrencyManager::GoldCurrency() { return Service<Economy::GoldCurrency>(); }

DiamondCurrency& CurrencyManager::DiamondCurrency() { return Service<Economy::DiamondCurrency>(); }

ICurrency* CurrencyManager::OfType(CurrencyType type) {
  if (type == CurrencyType::Gold) return &GoldCurrency();
  if (type == CurrencyType::Diamond) return &DiamondCurrency();
  return nullptr;
}

Pricing Pricing::FromJson(const Json& json) {
  const Pricing pricing{json["currencyType"].Or(CurrencyType::Gold), json["amount"].As<int>()};
  if (pricing.amount < 0) json["amount"].Reject("must not be negative");
  return pricing;
}

bool Pricing::CanBePurchased() const {
  // A type without a currency can't be bought even at amount 0, and SpendAmount does nothing for
  // it.
  const ICurrency* currency = CurrencyManager::OfType(currencyType);
  return currency && currency->GetBalance() >= amount;
}

void Pricing::SpendAmount() const {
  if (ICurrency* currency = CurrencyManager::OfType(currencyType)) currency->Spend(amount);
}

}  // namespace qv::VELMORAX::Economy
