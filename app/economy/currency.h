#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/event.h"

namespace qv {

class Json;

namespace VELMORAX::Economy {

// Neither Earn nor Spend checks anything: ask Pricing::CanBePurchased first. A balance stops at the ends of an int.
class ICurrency {
 public:
  virtual void Earn(int amount) = 0;
  virtual void Spend(int amount) = 0;
  virtual int GetBalance() const = 0;

 protected:
  ~ICurrency() = default;
};

// The balance is never cached, so all who read it agree.
class StoredCurrency : public ICurrency {
 public:
  void Earn(int amount) override { Change(amount); }

  void Spend(int amount) override { Change(-int64_t{amount}); }

  int GetBalance() const override;

  Event<>& BalanceUpdated() const { return onUpdated; }

 protected:
  StoredCurrency(std::string_view key, int defaultBalance, Event<>& onUpdated)
      : key(key), defaultBalance(defaultBalance), onUpdated(onUpdated) {}

 private:
  void Change(int64_t amount);

  std::string_view key;
  int defaultBalance;
  Event<>& onUpdated;
};

class GoldCurrency final : public StoredCurrency {
 public:
  static inline Event<> OnBalanceUpdated;

  GoldCurrency();
};

class DiamondCurrency final : public StoredCurrency {
 public:
  static inline Event<> OnBalanceUpdated;

  DiamondCurrency();
};

enum class CurrencyType { Gold, Diamond, Other };

struct CurrencyManager {
  static Economy::GoldCurrency& GoldCurrency();
  static Economy::DiamondCurrency& DiamondCurrency();

  // Nothing for `Other`.
  static ICurrency* OfType(CurrencyType type);
};

struct Pricing {
  CurrencyType currencyType = CurrencyType::Gold;
  int amount = 0;

  // {"currencyType": 0, "amount": 500}
  static Pricing FromJson(const Json& json);

  bool CanBePurchased() const;
  void SpendAmount() const;
};

}  // namespace VELMORAX::Economy

using VELMORAX::Economy::CurrencyManager;
using VELMORAX::Economy::CurrencyType;
using VELMORAX::Economy::DiamondCurrency;
using VELMORAX::Economy::GoldCurrency;
using VELMORAX::Economy::Pricing;

}  // namespace qv
