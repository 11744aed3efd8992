/*
 * Sorts the scenery of an open world into chunks and adds what needs some arithmetic: unseen bars,
 * rows of props and plants varied at random. ChunkAt makes a chunk when it is first asked for, and
 * TakeChunks hands them all over and leaves the plan without any. AddProps takes its heights from
 * `groundAt`, which must be set before it.
 */
#include "content/maps/open_worlds/world_plan.h"

namespace qv {
namespace {

constexpr float kBarHeight = 400;
constexpr float kBarThickness = 8;

// The country beyond the edge is coarse, and comes in larger chunks.
int ChunkOf(float coordinate, bool outside) {
  const int index = FloorToInt((coordinate + WorldPlan::kHalfSize) / WorldPlan::kChunk);
  // Outside, two indices share a chunk, and 100 keeps its key apart from 0 to 5. Dividing by 2.0
  // and flooring puts -1 with -2, at 99.
  return outside ? 100 + FloorToInt(index / 2.0) : std::clamp(index, 0, 5);
}

}  // namespace

Scenery& WorldPlan::ChunkAt(Vec3 place) {
  const bool outside = std::max(std::abs(place.x), std::abs(place.z)) > OpenWorldMap::kReach;
  return chunks[{ChunkOf(place.x, outside), ChunkOf(place.z, outside)}];
}

void WorldPlan::Plant(std::span<const Scenery> things, Vec3 place, Vec2 scale) {
  const Siting siting = Siting::Natural(place, scale, random);
  Put(random.Pick(things), siting);
}

void WorldPlan::Bar(Vec3 from, Vec3 to) {
  const Quat heading = LookRotation(to - from);
  const Vec3 middle = (from + to) / 2.f;
  ChunkAt(middle).solids.push_back(
      {middle + heading * kRight * kBarThickness / 2.f, {kBarThickness, kBarHeight, glm::distance(from, to)}, heading});
}

void WorldPlan::AddProps(PropMaterial material, Vec3 middle, float yaw, int count, float spacing) {
  const Quat heading = Euler(0, yaw, 0);
  for (int i = 0; i < count; ++i) {
    Vec3 place = middle + heading * kRight * (spacing * (float(i) - float(count - 1) / 2));
    place.y = groundAt({place.x, place.z});
    places.props.push_back({material, place, yaw});
  }
}

std::vector<Scenery> WorldPlan::TakeChunks() {
  std::vector<Scenery> taken;
  for (auto& [key, chunk] : std::exchange(chunks, {})) taken.push_back(std::move(chunk));
  return taken;
}

}  // namespace qv
