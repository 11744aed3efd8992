/*
 * Declares the label that follows a currency, and a subclass for each stored currency, which picks
 * it through the base constructor.
 */
#pragma once

#include "app/economy/currency.h"
#include "app/ui/animators/number_change_animator.h"

namespace qv::VELMORAX::Economy {

// A label that counts to a currency's balance whenever that changes.
class BalanceView : public Component {
 public:
  Ref<Label> balanceText;
  Ref<NumberChangeAnimator> numberChangeAnimator;  // added when needed

 protected:
  explicit BalanceView(const StoredCurrency& currency) : currency(currency) {}

  NEEDS_WIRING(balanceText)
  void OnEnable() override;

 private:
  void OnBalanceChanged();
  void Refresh();

  // Held by reference, so it must outlive the view. The subclasses pass services got from
  // CurrencyManager.
  const StoredCurrency& currency;
  // Where the count starts. It equals newBalance except while a change is being handled.
  int previousBalance = 0;
  int newBalance = 0;
};

class GoldCurrencyBalanceView : public BalanceView {
 public:
  GoldCurrencyBalanceView() : BalanceView(CurrencyManager::GoldCurrency()) {}
};

class DiamondCurrencyBalanceView : public BalanceView {
 public:
  DiamondCurrencyBalanceView() : BalanceView(CurrencyManager::DiamondCurrency()) {}
};

}  // namespace qv::VELMORAX::Economy
