/*
 * Checks the open worlds by casting rays at their scenery, with one test run per world. The first
 * test looks at each listed place by itself: ground, spacing and room for a car. The second
 * spreads out from the first spawn point over a grid to show that the world is closed and that all
 * places for cars are connected.
 */
#include "content/maps/open_world_map.h"

#include <set>

#include "app/layers.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

constexpr float kStride = 5;  // metres between the places that are tried
constexpr Vec3 kBumper{0, 0.6f, 0};

// Ignores the height of the place and returns the first asphalt met from 200 downwards, or nothing
// if there is none within 400.
std::optional<RayHit> GroundUnder(Vec3 place) {
  return Physics::Raycast({place.x, 200, place.z}, -kUp, 400, MaskOf(Layer::Asphalt));
}

// The two points must differ, since a zero direction cannot be normalised. The ray runs at bumper
// height, 0.6 above both.
bool IsBlocked(Vec3 from, Vec3 to) {
  return bool(
      Physics::Raycast(from + kBumper, glm::normalize(to - from), glm::distance(from, to), MaskOf(Layer::Barrier)));
}

std::string Where(Vec3 place) { return fmt::format("at {:.1f} {:.1f} {:.1f}", place.x, place.y, place.z); }

// Rounds to the nearest grid point: with a stride of 5, an x of 12 belongs to cell 2 and an x of
// 13 to cell 3.
std::pair<int, int> CellOf(Vec3 place) { return {RoundToInt(place.x / kStride), RoundToInt(place.z / kStride)}; }

class OpenWorlds : public EngineTest, public testing::WithParamInterface<size_t> {
 protected:
  OpenWorlds() {
    Instantiate(world.scenery);
    Frames(2);
  }

  std::vector<Vec3> PlacesForCars() const {
    std::vector<Vec3> places = world.coinPoints;
    for (const auto* poses : {&world.spawnPoints, &world.respawnPoints}) {
      for (const Pose& pose : *poses) places.push_back(pose.position);
    }
    return places;
  }

  // Being a member, the world is built before the constructor's body instantiates its scenery.
  const OpenWorld world = OpenWorldMap::All()[GetParam()].Build();
};

TEST_P(OpenWorlds, HaveEnoughPlacesEachOnTheGroundWithRoomForACar) {
  EXPECT_GE(world.spawnPoints.size(), 15);
  EXPECT_GE(world.respawnPoints.size(), 15);
  EXPECT_GE(world.coinPoints.size(), 20);
  for (const Pose& a : world.spawnPoints) {
    // Each point finds itself at distance 0, so a count of 1 means that no other lies within 5.
    EXPECT_EQ(std::ranges::count_if(world.spawnPoints,
                                    [&](const Pose& b) { return glm::distance(a.position, b.position) < 5; }),
              1);
  }
  for (Vec3 place : PlacesForCars()) {
    EXPECT_NEAR(GroundUnder(place).value().point.y, place.y, 0.12f) << Where(place);
    // Tries 24 directions, casting inwards from 3 away.
    for (float yaw = 0; yaw < 360; yaw += 15) {
      ASSERT_FALSE(IsBlocked(place + Euler(0, yaw, 0) * kForward * 3.f, place)) << Where(place);
    }
  }
  for (const OpenWorld::Prop& prop : world.props) {
    EXPECT_NEAR(GroundUnder(prop.ground).value().point.y, prop.ground.y, 0.12f) << Where(prop.ground);
  }
}

TEST_P(OpenWorlds, AreClosedAndEveryPlaceCanBeReachedOverSlopesThatACarClimbs) {
  constexpr float kSteepest = 0.75f;
  std::set reached{CellOf(world.spawnPoints.front().position)};
  std::vector open(reached.begin(), reached.end());
  // Off the round figures, where solids meet edge to edge.
  const auto groundAt = [](int x, int z) { return GroundUnder(Vec3(x, 0, z) * kStride + 0.13f).value().point; };
  while (!open.empty()) {
    const auto [x, z] = open.back();
    open.pop_back();
    const Vec3 here = groundAt(x, z);
    // Without a closed border the search would go on spreading; this check ends it as soon as it
    // gets out.
    ASSERT_LT(std::max(std::abs(here.x), std::abs(here.z)), OpenWorldMap::kReach) << Where(here);
    for (const auto& next : {std::pair(x + 1, z), std::pair(x - 1, z), std::pair(x, z + 1), std::pair(x, z - 1)}) {
      if (reached.contains(next)) continue;
      const Vec3 there = groundAt(next.first, next.second);
      if (IsBlocked(here, there)) continue;
      // The limit is 0.75 * 5 = 3.75 of height per step, up or down. Steps cut off by a barrier
      // have already been skipped, so only ground that can be driven onto is judged.
      ASSERT_LT(std::abs(there.y - here.y), kSteepest * kStride) << Where(here);
      reached.insert(next);
      open.push_back(next);
    }
  }
  for (Vec3 place : PlacesForCars()) EXPECT_TRUE(reached.contains(CellOf(place))) << Where(place);
}

INSTANTIATE_TEST_SUITE_P(, OpenWorlds, testing::Range<size_t>(0, OpenWorldMap::All().size()),
                         [](const auto& info) { return std::string(OpenWorldMap::All()[info.param].sceneName); });

}  // namespace
}  // namespace qv
