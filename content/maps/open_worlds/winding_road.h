#pragma once

#include <functional>
#include <vector>

#include "content/maps/open_worlds/world_plan.h"

namespace qv {

// A smooth road through some points, lying on a smooth surface.
class WindingRoad {
 public:
  static constexpr float kHalfWidth = 6.5f;

  // It is a ring if it ends where it begins.
  WindingRoad(const std::vector<Vec2>& through, Terrain::Relief heightAt);

  float DistanceTo(Vec2 place) const;

  // Its tarmac, paint and kerbs, and its respawn and coin points. `lift` settles which of two that meet lies on top.
  void Lay(WorldPlan& plan, float lift, Color verge) const;

  // At one of its stations, `offset` to the right of its middle, facing along it.
  Pose PoseAt(int station, float offset = 0) const;

  int Stations() const { return int(line.size()); }

 private:
  // Degrees to the right, from the last station to the next.
  float BendAt(int station) const;
  Vec2 HeadingAt(int station) const;
  Vec2 Station(int station) const;
  void Band(MeshBuilder& mesh, int from, int to, const std::vector<Vec2>& section,
            const MeshBuilder::SurfaceOfCell& surfaceOf) const;
  void Paint(MeshBuilder& mesh, int station, float lift) const;

  std::vector<Vec2> line;
  Terrain::Relief heightAt;
  bool isRing;
};

}  // namespace qv
