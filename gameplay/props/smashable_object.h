#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "gameplay/props/breakable_audio_manager.h"

namespace qv {

// A prop that bursts into pieces when a car drives into its trigger, and is whole again a little later.
class SmashableObject_new : public Component, public ContactListener {
 public:
  static inline Event<> OnObjectSmashed;  // by a car that is being driven

  BreakableAudioManager::BreakMaterialType breakType{};
  std::vector<Ref<Object>> chunks;   // one without a body is only shown
  std::vector<Ref<Object>> effects;  // shown from the first break on
  float explosionForceToAdd = 200;   // N·s on each piece
  float ChunksRotation = 20;         // N·m·s at most
  float waitTimeBeforeRemoval = 5;   // seconds

  Event<> OnObjectDestructed;
  Event<> OnObjectRespawned;

  bool IsBroken() const { return hasBroken; }

  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnStart() override;

 private:
  void DestructObject(Vec3 hitPoint);
  void Fling(Object& chunk, Vec3 hitPoint) const;
  void SetWhole(bool whole);
  void HideChunks();
  Routine HideChunksAndReset();

  std::vector<Pose> chunksData;
  bool hasBroken = false;
};

}  // namespace qv
