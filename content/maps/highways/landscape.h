#pragma once

#include <array>
#include <span>
#include <vector>

#include "content/maps/highway_map.h"
#include "content/scenery/horizon.h"
#include "content/scenery/scenery.h"
#include "content/scenery/terrain.h"
#include "engine/core/random.h"

namespace qv {

struct Landscape;

// One road piece's roadside while it is being furnished. Places are in the piece's own space.
class Stretch : public Scenery {
 public:
  static constexpr float kLength = HighwayMap::kPieceLength;
  static constexpr std::array kSides{-1.f, 1.f};

  // Where and how things are strewn, on both sides of the road.
  struct Strewing {
    int count;
    Vec2 distance;  // the least and the most from the centre line; most land near the least
    Vec2 scale{0.8f, 1.25f};
    float side = 0;     // -1 or 1 for that side only
    float lowest = -3;  // nothing lands on ground below this
  };

  const int index;
  RandomStream random;

  Stretch(const Landscape& landscape, int index);

  Vec3 OnGround(float x, float z) const;

  // Something that runs the piece's length on the right, and turned about on the left.
  void Line(const Scenery& thing, float x, float side = 0);

  // Something that stands on the right every so often, and turned about on the left, half-way between.
  void Stagger(const Scenery& thing, float x, float spacing);

  void Strew(std::span<const Scenery> things, const Strewing& how);

  // Covers the piece with water at this height.
  void Flood(float height, Color color);

 private:
  const Landscape& landscape;
  Terrain terrain;
};

// All that tells one highway from another.
struct Landscape {
  static constexpr int kPieces = 14;
  static constexpr float kLoop = kPieces * HighwayMap::kPieceLength;

  Atmosphere air;
  Color tarmac;
  float levelReach;             // |x| up to which the ground is level enough to take shadows
  float (*relief)(Vec2 place);  // x, and z along the loop of pieces; it must repeat after kLoop
  Color (*cover)(Vec3 place, Vec3 normal);
  Horizon (*horizon)();
  std::array<void (*)(Stretch&), kPieces> pieces;
  float portraitFrom;  // z along the loop
};

// Noise of about this wavelength in metres, -1 to 1, that repeats with the loop of pieces.
float LoopNoise(Vec2 place, float wavelength);

// 1 within these pieces, falling to 0 over `ramp` metres inside their two ends.
float WithinPieces(float z, int first, int last, float ramp);

const Landscape& CityAtDawn();
const Landscape& FoggyForest();
const Landscape& Desert();
const Landscape& CityAtNight();
const Landscape& NightHighway();

}  // namespace qv
