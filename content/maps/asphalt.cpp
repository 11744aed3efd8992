/*
 * Builds a highway's asphalt in two halves that must agree: a painted cross-section of the
 * markings, and a strip of mesh that picks the dashed or the plain half of it band by band. The
 * shared constants tie them together, since the dash length lives in the mesh and the line
 * positions in the texture. Reflectors uses the same band edges to set its studs between the
 * dashes.
 */
#include "content/maps/asphalt.h"

#include "content/maps/highway_map.h"
#include "content/scenery/shapes.h"
#include "engine/core/random.h"

namespace qv::Asphalt {
namespace {

constexpr IVec2 kTextureSize{1024, 256};  // the lower half has the dashes, the upper the gaps between them
constexpr float kDashPeriod = 12.5f;
// The edge at 8.4 splits the gap, 4.2 to 12.5, near its middle, and Reflectors starts its studs
// there.
constexpr std::array kBandEdges{0.f, 4.2f, 8.4f, kDashPeriod};  // within a period; the first band is the dash
constexpr int kColumns = 6;
constexpr float kEdgeLine = 2 * HighwayMap::kLaneWidth + 0.1f;
constexpr Color kWhiteLine = Color::Hex(0xF4F4F0), kYellowLine = Color::Hex(0xFFD21E);

Color Across(float x, Color tarmac, bool twoWay, bool dashes) {
  const float fromCentre = std::abs(x);
  const auto line = [&](float at, float width) {
    // 1 inside the line and 0 outside, blended over 0.024, which is little more than one texel (18
    // / 1024 = 0.018).
    return SmoothStep(0.012f, -0.012f, std::abs(fromCentre - at) - width / 2);
  };
  const float fromLaneMiddle = std::abs(Repeat(x, HighwayMap::kLaneWidth) - HighwayMap::kLaneWidth / 2);
  // Tyres darken two tracks, 0.8 to each side of a lane's middle. Beyond the edge line the
  // negative value lightens the tarmac instead, by about 12%.
  const float wear = fromCentre > kEdgeLine ? -1.3f : SmoothStep(0.5f, 0.1f, std::abs(fromLaneMiddle - 0.8f));
  Color color = tarmac.Shaded(1 - 0.09f * wear + 0.022f * Noise(x * 5) + 0.014f * Noise(x * 19));
  color = Lerp(color, kWhiteLine, line(kEdgeLine, 0.2f));
  if (dashes) color = Lerp(color, kWhiteLine, line(HighwayMap::kLaneWidth, 0.17f) + (twoWay ? 0 : line(0, 0.17f)));
  return twoWay ? Lerp(color, kYellowLine, line(0.15f, 0.15f)) : color;
}

Bitmap PaintMarkings(Color tarmac, bool twoWay) {
  Bitmap picture(kTextureSize);
  for (int x = 0; x < kTextureSize.x; ++x) {
    const float across = Lerp(-kHalfWidth, kHalfWidth, (float(x) + 0.5f) / kTextureSize.x);
    const Color dash = Across(across, tarmac, twoWay, true), gap = Across(across, tarmac, twoWay, false);
    for (int y = 0; y < kTextureSize.y; ++y) picture.Set({x, y}, y < kTextureSize.y / 2 ? dash : gap);
  }
  return picture;
}

}  // namespace

MeshBuilder Strip(int seed) {
  MeshBuilder strip;
  // A piece holds exactly eight periods (100 / 12.5), so the dashes run on evenly across the
  // joints.
  for (float period = 0; period < HighwayMap::kPieceLength; period += kDashPeriod) {
    for (size_t band = 0; band + 1 < kBandEdges.size(); ++band) {
      MeshBuilder::Rows rows(2);
      for (int column = 0; column <= kColumns; ++column) {
        const float x = Lerp(-kHalfWidth, kHalfWidth, float(column) / kColumns);
        for (size_t end : {0, 1}) rows[end].emplace_back(x, 0, period + kBandEdges[band + end]);
      }
      strip.Grid(rows, Surface{});
      // Sets the 14 vertices just added, two rows of seven. One height for the whole band, in the
      // middle of its half of the texture, stays 64 texels clear of the border between dash and
      // gap.
      for (Vertex& vertex : std::span(strip.vertices).last(2 * (kColumns + 1))) vertex.uv.y = band == 0 ? 0.25f : 0.75f;
    }
  }
  // Faint blotches, which fade out towards the joints with the next pieces.
  Kit::Shade(strip, [&](Vec3 at) {
    // At either end this is 0 and the shade is 0.95 whatever the seed, so any two pieces match.
    const float inside = SmoothStep(0, 8, std::min(at.z, HighwayMap::kPieceLength - at.z));
    return 0.95f + 0.05f * inside * Noise(at.x * 0.3f + float(seed) * 11, at.z * 0.17f);
  });
  return strip;
}

std::shared_ptr<Texture> Markings(Color tarmac, bool twoWay) {
  return Texture::Painted(kTextureSize, [=] { return PaintMarkings(tarmac, twoWay); });
}

MeshBuilder Reflectors() {
  MeshBuilder studs;
  for (float z = kBandEdges[2]; z < HighwayMap::kPieceLength; z += kDashPeriod) {
    for (float side : {-1.f, 1.f}) {
      Kit::Panel(studs, {side * HighwayMap::kLaneWidth, 0.03f, z}, {0.16f, 0.06f}, Kit::Glowing(0xFFFFFF, 3));
      Kit::Panel(studs, {side * (kEdgeLine + 0.3f), 0.03f, z}, {0.18f, 0.07f},
                 Kit::Glowing(side > 0 ? 0xFF4A3A : 0xFFB030, 3));
    }
  }
  return studs;
}

}  // namespace qv::Asphalt
