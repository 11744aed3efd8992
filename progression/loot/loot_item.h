#pragma once

#include "app/layers.h"
#include "engine/physics/physics.h"

namespace qv {

// A coin to drive through, beside its trigger.
class LootItem : public Component, public ContactListener {
 public:
  enum class LootType { GoldCoin, DiamondCoin };

  struct Properties {
    int index = 0;  // of its spawn point, which is also what tells coins apart
    LootType lootType = LootType::GoldCoin;
    int rewardCount = 0;
  };

  int colliderLayer = Layer::PlayerCar;
  Properties lootProperties;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
