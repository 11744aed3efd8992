/*
 * Places a map's coins on points from lootPoints and follows each until it is paid. OnStart uses
 * the saved points and types from Prefs, or draws fresh points once kFinishedKey is set. A touch
 * reaches OnLootClaimed, which opens the dialog and hides the coin; the dialog's event leads to
 * LootReceived, which destroys the coin and strikes it from the saved lists. A coin is known by
 * the index of its point, so no two coins may share a point.
 */
#include "progression/loot/loot_manager.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/store/prefs.h"
#include "gameplay/run/game_scene_manager.h"
#include "progression/loot/loot_claimed_view_controller.h"

namespace qv {
namespace {

using LootType = LootItem::LootType;

constexpr std::string_view kFinishedKey = "HAS_FINISHED_INITIAL_LOOTS";
constexpr std::string_view kTypesKey = "INITIAL_LOOT_TYPES";  // shared by all maps
constexpr float kDistanceStep = 5;

struct Worth {
  int gold, diamonds;

  LootItem::Properties Coin(int index, bool isDiamond) const {
    return {index, isDiamond ? LootType::DiamondCoin : LootType::GoldCoin, isDiamond ? diamonds : gold};
  }
};

constexpr Worth kInitialWorth{5000, 100};
constexpr Worth kLaterWorth{3000, 50};

}  // namespace

std::string LootManager::InitialLootPointsKey() { return "INITIAL_LOOT_POINTS_" + Scenes::Active().Name(); }

void LootManager::OnEnable() {
  WhileEnabled(LootClaimedViewController::OnUserClaimedLoot,
               [this](const LootItem::Properties& coin) { LootReceived(coin); });
}

void LootManager::OnStart() { Prefs::GetBool(kFinishedKey) ? PlaceLaterLoot() : PlaceInitialLoot(); }

// ---- Placing

void LootManager::PlaceInitialLoot() {
  std::vector<int> types = Prefs::GetInts(kTypesKey);
  if (types.empty()) {
    // Types alternate: 0 is gold and 1 is diamond, so ten coins give five of each.
    for (int i = 0; i < initialLootCount; ++i) types.push_back(i % 2);
    Prefs::SetInts(kTypesKey, types);
  }
  std::vector<int> points = Prefs::GetInts(InitialLootPointsKey());
  // Types are shared, so coins collected on another map shorten them: with 9 types left, 10 saved
  // points no longer match and are drawn anew.
  if (!AreUsable(points, int(types.size()))) {
    points = GetRandomPoints(int(types.size()));
    Prefs::SetInts(InitialLootPointsKey(), points);
  }
  for (size_t i = 0; i < points.size(); ++i) Place(kInitialWorth.Coin(points[i], types[i] != 0));
}

void LootManager::PlaceLaterLoot() {
  const std::vector<int> points = GetRandomPoints(defaultLootCount);
  for (size_t i = 0; i < points.size(); ++i) Place(kLaterWorth.Coin(points[i], i % 2 == 1));
}

void LootManager::Place(const LootItem::Properties& properties) {
  const Template& original = properties.lootType == LootType::GoldCoin ? goldCoinPrefab : diamondCoinPrefab;
  Object& coin =
      Instantiate(original, *activeLootsParent, activeLootsParent->PointToLocal(lootPoints[properties.index]));
  activeLoots.emplace_back(coin.Get<LootItem>())->lootProperties = properties;
}

bool LootManager::AreUsable(const std::vector<int>& points, int wanted) const {
  const int available = int(lootPoints.size());
  const auto isSound = [&](int point) {
    // A repeated point would make CoinAt and the erasing by index confuse two coins.
    return point >= 0 && point < available && std::ranges::count(points, point) == 1;
  };
  return int(points.size()) == std::min(wanted, available) && std::ranges::all_of(points, isSound);
}

std::vector<int> LootManager::GetRandomPoints(int size) {
  const int available = int(lootPoints.size());
  size = std::min(size, available);
  if (size <= 0) return {};

  // The passes take the points in a random order, or the first in the list would be chosen on every visit.
  std::vector<int> order(available);
  std::iota(order.begin(), order.end(), 0);
  for (int last = available - 1; last > 0; --last) std::swap(order[last], order[Random().Range(0, last + 1)]);

  std::vector<int> chosen{order.front()};
  // From a spacing of 20 the passes go on to 15, 10, 5 and 0. At 0 no distance is too short and
  // only points already chosen are refused, so the loop ends, size being no larger than available.
  for (; int(chosen.size()) < size; minDistanceBetweenLoots -= kDistanceStep) {
    for (auto point = order.begin(); point != order.end() && int(chosen.size()) < size; ++point) {
      const auto isTooNear = [&](int other) {
        return other == *point || glm::distance(lootPoints[other], lootPoints[*point]) < minDistanceBetweenLoots;
      };
      if (std::ranges::none_of(chosen, isTooNear)) chosen.push_back(*point);
    }
  }
  return chosen;
}

// ---- Collecting

void LootManager::OnLootClaimed(const LootItem::Properties& properties) {
  if (const GameSceneManager* coordinator = GameSceneManager::Instance()) {
    coordinator->lootClaimedDialog->Setup(properties);
    coordinator->lootClaimedDialog->Open();
  }
  // Hidden but still in the saved lists, so an initial coin that is not received is placed again
  // on a later visit.
  if (Object* coin = CoinAt(properties.index)) coin->SetActive(false);
}

void LootManager::LootReceived(const LootItem::Properties& properties) {
  // CoinAt searches activeLoots, so the coin is destroyed before its entry goes.
  if (Object* coin = CoinAt(properties.index)) coin->Destroy();
  std::erase_if(activeLoots, [&](const LootItem* coin) { return coin->lootProperties.index == properties.index; });
  if (!Prefs::GetBool(kFinishedKey)) ForgetInitialLoot(properties.index);
}

void LootManager::ForgetInitialLoot(int index) {
  std::vector<int> points = Prefs::GetInts(InitialLootPointsKey()), types = Prefs::GetInts(kTypesKey);
  // An index that isn't found gives points.size(), which the check below turns away. Otherwise one
  // place serves both lists, which must stay paired.
  const size_t place = std::ranges::find(points, index) - points.begin();
  if (place >= points.size() || place >= types.size()) return;
  points.erase(points.begin() + place);
  types.erase(types.begin() + place);
  Prefs::SetInts(InitialLootPointsKey(), points);
  Prefs::SetInts(kTypesKey, types);
  // With the last type gone, the next OnStart places the later loot.
  if (types.empty()) Prefs::SetBool(kFinishedKey, true);
}

Object* LootManager::CoinAt(int index) const {
  const auto coin =
      std::ranges::find(activeLoots, index, [](const LootItem* item) { return item->lootProperties.index; });
  return coin == activeLoots.end() ? nullptr : &(*coin)->Owner();
}

}  // namespace qv
