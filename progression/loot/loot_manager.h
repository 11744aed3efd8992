#pragma once

#include "engine/scene/scene.h"
#include "progression/loot/loot_item.h"

namespace qv {

// Scatters a map's coins. The player's first ones are worth more and stay where they are until each is collected; after
// that every visit has a few fresh ones.
class LootManager : public Component {
 public:
  float minDistanceBetweenLoots = 20;  // metres; lowered whenever a draw needs it
  int initialLootCount = 10;
  int defaultLootCount = 6;
  Ref<Object> activeLootsParent;
  Template goldCoinPrefab, diamondCoinPrefab;
  std::vector<Vec3> lootPoints;

  static LootManager* Instance() { return Scenes::FindOnce(instance); }

  // The player has touched this coin, which is not paid for yet.
  void OnLootClaimed(const LootItem::Properties& properties);

  // Indexes of points that lie well apart; fewer when the map has no more.
  std::vector<int> GetRandomPoints(int size);

 protected:
  NEEDS_WIRING(activeLootsParent, goldCoinPrefab, diamondCoinPrefab)
  void OnEnable() override;
  void OnStart() override;

 private:
  static std::string InitialLootPointsKey();

  void PlaceInitialLoot();
  void PlaceLaterLoot();
  void Place(const LootItem::Properties& properties);
  bool AreUsable(const std::vector<int>& points, int wanted) const;
  void LootReceived(const LootItem::Properties& properties);
  void ForgetInitialLoot(int index);
  Object* CoinAt(int index) const;

  static inline Ref<LootManager> instance;

  std::vector<Ref<LootItem>> activeLoots;
};

}  // namespace qv
