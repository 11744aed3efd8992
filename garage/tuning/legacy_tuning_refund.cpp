/*
 * Works out what the old tuning keys are worth, pays it with a gift, then deletes the keys and
 * records the amounts. RunIfNeeded drives this once, guarded by a stored flag; Calculate does the
 * reading and changes nothing, so it can serve as an estimate. The order counts: the keys have to
 * be read before they are cleared.
 */
#include "garage/tuning/legacy_tuning_refund.h"

#include <array>

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace qv::VELMORAX::Legacy::LegacyTuningRefund {
namespace {

namespace Keys = COMMON_VARIABLES::PREFERENCES;

// Totals up to a level, not the cost of one step: level 3 alone stands for 14000. MaxLegacyLevel
// is the last index here and must follow the array's length.
constexpr std::array CumulativeGoldByLevel{0, 2000, 6000, 14000, 24000};
constexpr int MaxLegacyLevel = 4;
constexpr int NosDiamondPrice = 500;
constexpr int EligibleUserGoldGift = 50000;

constexpr char LegacyKeyPrefix[] = "VEHICLE_TUNING_PARAMS";
constexpr std::array LevelKeySuffixes{"maxSpeedLevel", "engineTorqueLevel", "brakingTorqueLevel"};
constexpr char NosKeySuffix[] = "isNosEnabled";

// The pieces are joined without a separator, as in VEHICLE_TUNING_PARAMS7maxSpeedLevel for vehicle
// 7. Another form would no longer find the values already stored.
std::string LegacyKey(int vehicleID, std::string_view suffix) {
  return fmt::format("{}{}{}", LegacyKeyPrefix, vehicleID, suffix);
}

std::vector<std::string> LegacyKeys(int vehicleID) {
  std::vector keys{LegacyKey(vehicleID, NosKeySuffix)};
  for (const char* suffix : LevelKeySuffixes) keys.push_back(LegacyKey(vehicleID, suffix));
  return keys;
}

// A stored level outside the table is pulled in, so -1 counts as 0 and 9 as 4, rather than
// indexing past the array.
int GoldForLevel(int storedLevel) { return CumulativeGoldByLevel[std::clamp(storedLevel, 0, MaxLegacyLevel)]; }

int GiftGoldFor(const Result& result) { return result.IsEligible() ? EligibleUserGoldGift : 0; }

void ClearLegacyKeys(const std::vector<int>& vehicleIDs) {
  for (const int id : vehicleIDs) std::ranges::for_each(LegacyKeys(id), Prefs::Delete);
}

std::vector<int> AllCatalogVehicleIDs() {
  std::vector<int> ids;
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) ids.push_back(vehicle.id);
  return ids;
}

}  // namespace

bool HasRun() { return Prefs::GetBool(Keys::LEGACY_TUNING_REFUND_DONE); }

Result Calculate(const std::vector<int>& vehicleIDs) {
  Result result;
  for (const int id : vehicleIDs) {
    // Levels 2, 1 and 0 give 6000 + 2000 + 0 = 8000 gold.
    for (const char* suffix : LevelKeySuffixes) result.Gold += GoldForLevel(Prefs::GetInt(LegacyKey(id, suffix)));
    if (Prefs::GetBool(LegacyKey(id, NosKeySuffix))) result.Diamonds += NosDiamondPrice;
    // Counts a vehicle that has a key at all, even if its levels are 0 and it earns nothing.
    if (std::ranges::any_of(LegacyKeys(id), Prefs::Has)) ++result.VehiclesWithData;
  }
  return result;
}

// All of it reaches the disk in this frame's one transaction, so the payment and its record cannot come apart.
Result RunIfNeeded() {
  if (HasRun()) return {};
  const std::vector<int> vehicleIDs = AllCatalogVehicleIDs();
  Result result = Calculate(vehicleIDs);
  result.GiftGold = GiftGoldFor(result);
  result.Applied = true;
  if (result.TotalGold() > 0) CurrencyManager::GoldCurrency().Earn(result.TotalGold());
  if (result.Diamonds > 0) CurrencyManager::DiamondCurrency().Earn(result.Diamonds);

  ClearLegacyKeys(vehicleIDs);
  Prefs::SetInt(Keys::LEGACY_TUNING_REFUND_GOLD, result.Gold);
  Prefs::SetInt(Keys::LEGACY_TUNING_REFUND_DIAMONDS, result.Diamonds);
  Prefs::SetInt(Keys::LEGACY_TUNING_REFUND_GIFT_GOLD, result.GiftGold);
  // Set even when nothing was owed, so later calls stop at HasRun and return a Result with Applied
  // false.
  Prefs::SetBool(Keys::LEGACY_TUNING_REFUND_DONE, true);
  Log::Info("[LegacyTuningRefund] Applied: gold={} diamonds={} gift={} vehiclesWithData={}", result.Gold,
            result.Diamonds, result.GiftGold, result.VehiclesWithData);
  return result;
}

}  // namespace qv::VELMORAX::Legacy::LegacyTuningRefund
