#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "content/maps/open_world_map.h"
#include "content/scenery/horizon.h"
#include "content/scenery/scenery.h"
#include "content/scenery/terrain.h"
#include "engine/core/random.h"

namespace qv {

// An open world while it is being laid out. Its scenery is kept in square chunks, so that only those in view are drawn.
class WorldPlan {
 public:
  static constexpr float kChunk = 168;
  static constexpr float kHalfSize = 3 * kChunk;

  Atmosphere air;
  Horizon horizon;
  OpenWorldPlaces places;
  float bedrock = 0;  // the top of the solid that lies under everything
  std::function<float(Vec2)> groundAt = [](Vec2) { return 0.f; };
  Vec3 portraitEye;
  Vec3 portraitSubject;
  RandomStream random{1};

  // What is added to it is in the world's space.
  Scenery& ChunkAt(Vec3 place);

  void Put(const Scenery& thing, const Siting& siting) { ChunkAt(siting.position).Put(thing, siting); }

  // One of them, turned, sized and tinted at random.
  void Plant(std::span<const Scenery> things, Vec3 place, Vec2 scale = {0.85f, 1.25f});

  // A solid too high to jump and too thick to pass, on the right of the line between two points. It is not seen.
  void Bar(Vec3 from, Vec3 to);

  void AddCoin(Vec3 onGround) { places.coinPoints.push_back(onGround); }

  // `count` in a row through `middle`, across the heading `yaw`.
  void AddProps(PropMaterial material, Vec3 middle, float yaw, int count, float spacing = 3);

  std::vector<Scenery> TakeChunks();

 private:
  std::map<std::pair<int, int>, Scenery> chunks;
};

WorldPlan PlanHarbour();
WorldPlan PlanMansion();

}  // namespace qv
