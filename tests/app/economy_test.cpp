/*
 * Checks the two balances, the label that follows them and the grouping of digits in prices. The
 * amounts build on a fresh start with 1000 gold and 20 diamonds.
 */
#include "app/economy/balance_view.h"
#include "app/utilities.h"
#include "engine/store/prefs.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

class EconomyTest : public UiTest {
 protected:
  GoldCurrency& gold = CurrencyManager::GoldCurrency();
  DiamondCurrency& diamonds = CurrencyManager::DiamondCurrency();
};

TEST_F(EconomyTest, APriceIsPaidFromItsOwnCurrency) {
  EXPECT_TRUE((Pricing{CurrencyType::Gold, 1000}.CanBePurchased()));
  // One more than the 20 diamonds at hand.
  EXPECT_FALSE((Pricing{CurrencyType::Diamond, 21}.CanBePurchased()));
  EXPECT_FALSE((Pricing{CurrencyType::Other, 0}.CanBePurchased()));
  // Asking for a price must not write a balance to the prefs.
  EXPECT_FALSE(Prefs::Has("MAIN_CASH"));

  for (const auto type : {CurrencyType::Gold, CurrencyType::Diamond, CurrencyType::Other})
    Pricing{type, 7}.SpendAmount();
  // 1000 - 7 and 20 - 7: the price in the Other currency takes nothing from either balance.
  EXPECT_EQ(Prefs::GetInt("MAIN_CASH"), 993);
  EXPECT_EQ(Prefs::GetInt("PREMIUM_CASH"), 13);
}

TEST_F(EconomyTest, BalancesSaturate) {
  gold.Earn(INT32_MAX);
  // Spending a negative amount earns it. INT32_MIN has no positive counterpart in an int, so a
  // plain negation would overflow.
  diamonds.Spend(INT32_MIN);
  EXPECT_EQ(gold.GetBalance(), INT32_MAX);
  EXPECT_EQ(diamonds.GetBalance(), INT32_MAX);
  // The first spending leaves 0, the second -INT32_MAX, one above the lowest int, and the third
  // has to be cut off at INT32_MIN.
  for (int i = 0; i < 3; ++i) gold.Spend(INT32_MAX);
  EXPECT_EQ(gold.GetBalance(), INT32_MIN);
}

TEST_F(EconomyTest, ALabelCountsToAChangeItSeesAndJumpsToOneItMissed) {
  Label& label = *BuildUi([](Object& page) {
                    page.Add<VELMORAX::Economy::GoldCurrencyBalanceView>().balanceText = AddLabel(page);
                  }).GetInChildren<Label>();
  EXPECT_EQ(label.text, "1,000");
  gold.Earn(5000);
  Run(1);
  // The texts are compared as strings, which agrees with the numbers because they all have one
  // digit before the comma.
  EXPECT_THAT(label.text, testing::AllOf(testing::Gt("1,000"), testing::Lt("6,000")));
  // A label that is inactive misses the change, so it must show the new balance at once, with no
  // time run in between.
  canvas.SetActive(false);
  gold.Earn(1);
  canvas.SetActive(true);
  EXPECT_EQ(label.text, "6,001");
}

TEST(PriceTextTest, DigitsAreGroupedFromTheRight) {
  using UTILITIES::GetBeautifiedPrice;
  EXPECT_EQ(GetBeautifiedPrice(999, ","), "999");
  EXPECT_EQ(GetBeautifiedPrice(100000, ","), "100,000");
  EXPECT_EQ(GetBeautifiedPrice(1234567, " "), "1 234 567");
  EXPECT_EQ(GetBeautifiedPrice(1000, ""), "1000");
  // A separator of two characters comes out back to front, and the test holds this result.
  EXPECT_EQ(GetBeautifiedPrice(1000, "ab"), "1ba000");
}

}  // namespace
}  // namespace qv
