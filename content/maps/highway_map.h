#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/portrait.h"
#include "engine/scene/scene.h"

namespace qv {

struct Landscape;

// One of the highways as it looks and collides. The road runs along +z with its centre line at x = 0 and its surface
// at y = 0.
struct HighwayMap {
  static constexpr float kLaneWidth = 3.6f;
  static constexpr std::array<float, 4> kLaneCentres{-5.4f, -1.8f, 1.8f, 5.4f};  // x, left to right
  static constexpr float kBarrierFace = 7.8f;                                    // |x| at which a car meets the barrier
  static constexpr float kPieceLength = 100;

  std::string_view sceneName;
  int buildIndex;
  bool night;
  const Landscape& (*landscape)();

  // Scenes 3 to 7, in order.
  static std::span<const HighwayMap> All();

  const Atmosphere& Air() const;

  // In the order in which they repeat; one copy of each makes a road that outruns the longest view. A piece runs from
  // its origin to z = kPieceLength. Its first renderer is the asphalt, on Layer::Asphalt with the ground's collider;
  // the barriers are on Layer::Barrier. The meshes are made by this call and shared by all copies.
  std::vector<Template> RoadPieces() const;

  // The Environment, and the far horizon, which keeps around the camera by itself.
  Template Surroundings() const;

  // Shuts the road behind the player: solid, and facing +z.
  Template ClosedRoadSign() const;

  // The end of a race: it spans the road over a chequered line, and is not solid.
  Template FinishGantry() const;

  // A view down the road for a menu card. A car added at (a lane's centre, 0, 8 to 60) stands in the picture.
  Portrait MakePortrait(bool twoWay = true) const;
};

// The sprites "Maps/<scene name>", of the open worlds too.
void RegisterMapPictures();

}  // namespace qv
