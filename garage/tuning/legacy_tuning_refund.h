#pragma once

#include <vector>

// Pays back, once, what a player spent on the tuning that came before the six upgrade parts.
namespace qv::VELMORAX::Legacy::LegacyTuningRefund {

struct Result {
  int Gold = 0;  // without the gift
  int Diamonds = 0;
  int GiftGold = 0;
  int VehiclesWithData = 0;
  bool Applied = false;  // by this call

  bool IsEligible() const { return Gold > 0 || Diamonds > 0; }

  int TotalGold() const { return Gold + GiftGold; }
};

Result RunIfNeeded();
bool HasRun();

// Without the gift, and without paying.
Result Calculate(const std::vector<int>& vehicleIDs);

}  // namespace qv::VELMORAX::Legacy::LegacyTuningRefund

namespace qv {

namespace LegacyTuningRefund = VELMORAX::Legacy::LegacyTuningRefund;

}  // namespace qv
