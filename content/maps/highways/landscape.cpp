/*
 * Furnishes one piece of a highway's roadside and supplies the noise and masks that shape its
 * relief. A Stretch samples the landscape's relief into a terrain and skins it on both sides of
 * the road as it is built; its other methods then add to that. Places are local to the piece, and
 * adding index * kLength to z gives the place along the loop.
 */
#include "content/maps/highways/landscape.h"

#include "content/maps/asphalt.h"

namespace qv {
namespace {

constexpr std::array kGroundLines{
    Asphalt::kHalfWidth, 11.f, 14.f, 18.f, 24.f, 33.f, 46.f, 66.f, 100.f, 160.f, 280.f, 700.f};
constexpr int kGroundRows = 8;
constexpr float kVergeDrop = 0.02f;

std::vector<float> LinesAcross() {
  std::vector<float> lines;
  for (float x : kGroundLines) lines.insert(lines.end(), {-x, x});
  std::ranges::sort(lines);
  return lines;
}

}  // namespace

// The seed comes from the index and portraitFrom alone, so a piece furnished by the same calls in
// the same order draws the same numbers again.
Stretch::Stretch(const Landscape& landscape, int index)
    : index(index),
      random(uint64_t(index) * 131 + uint64_t(landscape.portraitFrom)),
      landscape(landscape),
      terrain(LinesAcross(), EvenLines(0, kLength, kGroundRows),
              [&](Vec2 place) { return landscape.relief(place + Vec2(0, float(index) * kLength)); }) {
  const auto cover = [&](Vec3 place, Vec3 normal) {
    return landscape.cover(place + kForward * (float(index) * kLength), normal);
  };
  for (float side : kSides) {
    const auto [from, to] = std::minmax({side * kGroundLines.front(), side * kGroundLines.back()});
    MeshBuilder skin = terrain.Skin({{from, 0}, {to, kLength}}, cover, Facets::Flat);
    // It reaches under the asphalt, so that no crack can show between them.
    ground.Append(skin, Placement({-side * 0.1f, -kVergeDrop, 0}));
  }
}

Vec3 Stretch::OnGround(float x, float z) const {
  // On the piece, the height is read from the terrain grid, which can differ from the relief
  // between grid lines. Past its ends there is no grid, so the relief answers directly.
  const bool onPiece = z >= 0 && z <= kLength;
  return {x, onPiece ? terrain.HeightAt({x, z}) : landscape.relief({x, z + float(index) * kLength}), z};
}

void Stretch::Line(const Scenery& thing, float x, float side) {
  if (side >= 0) Put(thing, {{x, 0, 0}});
  if (side <= 0) Put(thing, {{-x, 0, kLength}, 180});
}

void Stretch::Stagger(const Scenery& thing, float x, float spacing) {
  // With a length of 100 and a spacing of 50, the right side gets 12.5 and 62.5, and the left 37.5
  // and 87.5.
  for (float z = spacing / 4; z < kLength; z += spacing) {
    Put(thing, {{x, 0, z}});
    Put(thing, {{-x, 0, z + spacing / 2}, 180});
  }
}

void Stretch::Strew(std::span<const Scenery> things, const Strewing& how) {
  for (int i = 0; i < how.count; ++i) {
    const float side = how.side != 0 ? how.side : kSides[i % 2];
    // The power draws things towards the road: a draw of 0.5 becomes about 0.33, so a range of 24
    // to 50 gives 32.6 instead of 37.
    const float x = side * Lerp(how.distance.x, how.distance.y, std::pow(random.Value(), 1.6f));
    // Thing i lands somewhere in the i-th of `count` equal slices of the length, which prevents
    // big gaps. One that falls below `lowest` is dropped and not retried, so fewer than `count`
    // may stand.
    const Vec3 place = OnGround(x, (float(i) + random.Value()) / float(how.count) * kLength);
    const Siting siting = Siting::Natural(place, how.scale, random);
    if (place.y >= how.lowest) Put(random.Pick(things), siting);
  }
}

void Stretch::Flood(float height, Color color) {
  const Terrain surface(LinesAcross(), EvenLines(0, kLength, 4), [&](Vec2) { return height; });
  water.Append(surface.Skin([&](Vec3, Vec3) { return color; }, Facets::Smooth));
}

float LoopNoise(Vec2 place, float wavelength) {
  const float z = Repeat(place.y, Landscape::kLoop);
  const auto at = [&](float along) { return Noise(place.x / wavelength + 40, along / wavelength); };
  // Over the last wavelength the noise fades into the values from one loop earlier. At z = kLoop
  // it has become at(0), which is where the next round starts, so no step shows.
  return Lerp(at(z), at(z - Landscape::kLoop), SmoothStep(Landscape::kLoop - wavelength, Landscape::kLoop, z));
}

float WithinPieces(float z, int first, int last, float ramp) {
  // `last` is included, hence the + 1. z is not wrapped here, so it must already be a place along
  // the loop.
  const float from = float(first) * Stretch::kLength, to = float(last + 1) * Stretch::kLength;
  return SmoothStep(0, ramp, std::min(z - from, to - z));
}

}  // namespace qv
