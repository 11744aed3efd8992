/*
 * Feeds a label from a currency, giving the animator the old and the new balance to count between.
 */
#include "app/economy/balance_view.h"

namespace qv::VELMORAX::Economy {

void BalanceView::OnEnable() {
  // Equal numbers, so that opening the view doesn't count up from an outdated balance.
  previousBalance = newBalance = currency.GetBalance();
  Refresh();
  WhileEnabled(currency.BalanceUpdated(), [this] { OnBalanceChanged(); });
}

void BalanceView::OnBalanceChanged() {
  newBalance = currency.GetBalance();
  Refresh();
  // Only after Refresh, which needs the old balance as its start, as in 1000 to 1500.
  previousBalance = newBalance;
}

void BalanceView::Refresh() {
  if (!numberChangeAnimator) numberChangeAnimator = Owner().GetOrAdd<NumberChangeAnimator>();
  numberChangeAnimator->UpdateNumber(*balanceText, previousBalance, newBalance, "N0");
}

}  // namespace qv::VELMORAX::Economy
