/*
 * Lays out a forest highway with rock cuts, a gorge and a lake. The ground comes first: Relief
 * blends hills, cliffs, lake bed and gorge by position along the road, and the piece functions
 * then furnish it with trees, water, bridges and rock faces. The places in the constants and the
 * order of the landscape's list describe the same road, so one can't change without the other.
 * Cliff and RockCut ask CutAt, as Relief does, and so agree with the ground on where there is
 * rock.
 */
#include "content/maps/highways/landscape.h"
#include "content/scenery/buildings.h"
#include "content/scenery/nature.h"
#include "content/scenery/roadside.h"
#include "content/scenery/structures.h"

namespace qv {
namespace {

using namespace Kit;

constexpr int kFirstCut = 4, kGorge = 7, kFirstLake = 10, kSecondCut = 12;  // pieces
constexpr Color kStone = Color::Hex(0x8C9094), kSignGreen = Color::Hex(0x167A4B), kWater = Color::Hex(0x6FA3AE);

// 1 where the road is cut through rock.
float CutAt(Vec2 place) {
  // The first cut has rock on both sides, the second only on the right, where x is positive.
  return WithinPieces(place.y, kFirstCut, kFirstCut + 1, 35) +
         (place.x > 0 ? WithinPieces(place.y, kSecondCut, kSecondCut, 30) : 0);
}

float Relief(Vec2 place) {
  const float out = std::abs(place.x), z = place.y;
  const float hills =
      SmoothStep(16, 130, out) * (17 + 15 * LoopNoise(place, 110)) + SmoothStep(14, 30, out) * LoopNoise(place, 22);
  // Rises between 12 and 22 from the centre line, so the road itself stays level in a cut.
  const float cliff = SmoothStep(12, 22, out) * (12 + 3 * LoopNoise(place, 25)) * CutAt(place);
  // On the left only. The bed begins beyond 14, which keeps the road dry, and fades out again
  // between 160 and 280.
  const float lake = place.x < 0 ? WithinPieces(z, kFirstLake, kFirstLake + 1, 35) * SmoothStep(14, 30, out) *
                                       SmoothStep(280, 160, out)
                                 : 0;
  // The gorge is blended in last and so overrules hills, cliffs and lake. It doesn't depend on x,
  // so the ground falls away under the road too and MakePieces treats the piece as a bridge.
  return Lerp(Lerp(hills + cliff, -4.f, lake), -20.f, WithinPieces(z, kGorge, kGorge, 30));
}

Color Cover(Vec3 place, Vec3 normal) {
  const Vec2 at{place.x, place.z};
  // Steep ground shows stone only below road level, on the sides of the gorge and the lake. Steep
  // hills above it stay green.
  if (normal.y < 0.8f && place.y < 0) return kStone.Shaded(0.95f + 0.18f * LoopNoise(at, 4));
  if (std::abs(place.x) < 11) return Color::Hex(0x77795F);
  const Color grass = Lerp(Color::Hex(0x5C8F3E), Color::Hex(0x47793C), 0.5f + LoopNoise(at, 17));
  return Lerp(grass, Color::Hex(0x33593A), SmoothStep(14, 50, std::abs(place.x)));
}

Horizon Mountains() {
  Horizon horizon;
  horizon.AddRange({6, 16, Color::Hex(0x5C7F78, 0.42f)});
  horizon.AddRange({11, 11, Color::Hex(0x6A8A94, 0.36f)});
  horizon.AddRange({.height = 17, .peaks = 9, .color = Color::Hex(0x64809C, 0.42f), .snowLine = 11.5f});
  return horizon;
}

void Verges(Stretch& road) {
  road.Line(GuardRail(Stretch::kLength), HighwayMap::kBarrierFace);
  road.Stagger(MarkerPost(Color::Hex(0xFF8A3C)), 9.2f, 50);
}

void Trees(Stretch& road, float from, int count, float side = 0) {
  const auto conifers = Variants(3, Conifer), pines = Variants(2, TallPine);
  // The closing height goes with the water: -1 here against a lake at -1.6, and -14 in Gorge
  // against a river at -16.
  road.Strew(conifers, {count, {from, from + 22}, {0.65f, 1.35f}, side, -1});
  road.Strew(pines, {count / 2, {from + 3, from + 26}, {0.8f, 1.3f}, side, -1});
  // Takes over where the near conifers end and uses their Distant forms, as larger trees over a
  // wider band. A count of 34 makes 34 + 17 + 34 trees in all.
  road.Strew(Distant(conifers), {count, {from + 22, 130}, {1.2f, 2.1f}, side, -1});
}

void Undergrowth(Stretch& road) {
  road.Strew(Variants(2, [](int seed) { return Bush(seed, Color::Hex(0x4F8A3C)); }), {12, {11, 20}, {0.7f, 1.5f}});
  road.Strew(Variants(2, [](int seed) { return Boulder(seed, kStone); }), {4, {12, 22}, {0.5f, 1.3f}});
  road.Strew(std::array{Tuft(Color::Hex(0x8DB255))}, {24, {9.8f, 14}});
}

void Woods(Stretch& road) {
  Verges(road);
  Trees(road, 14.5f, 34);
  Undergrowth(road);
}

void SignedWoods(Stretch& road) {
  Woods(road);
  road.Put(SignGantry("ELKMOOR", "FERN PASS", kSignGreen), {{0, 0, 70}});
}

void AutumnGrove(Stretch& road) {
  constexpr std::array kLeaves{0xE0A030u, 0xD06A2Au, 0xA9B440u};
  Verges(road);
  // The seeds start at 1, hence the - 1. The number of variants must not exceed the number of leaf
  // colours.
  road.Strew(Variants(3, [&](int seed) { return Broadleaf(seed, Color::Hex(kLeaves[seed - 1])); }),
             {16, {14, 30}, {1, 1.6f}});
  Trees(road, 24, 20);
  Undergrowth(road);
  road.Put(SpeedSign("120"), {{10.4f, 0, 40}});
}

void Clearing(Stretch& road) {
  Verges(road);
  Trees(road, 14.5f, 18, -1);
  // The trees on the right begin at 42, which leaves room for the fence at 13 and the cabin at 25.
  Trees(road, 42, 16, 1);
  Undergrowth(road);
  road.Put(Fence(80), {{13, 0, 10}});
  road.Put(Cabin(), {road.OnGround(25, 55), 50});
  road.Put(PlaceSign("PINE LODGE", Color::Hex(0x7A4A2A)), {road.OnGround(12.5f, 6)});
}

// The blasted face, in front of the slope.
void Cliff(Stretch& road, float side) {
  // Each pair is a distance from the centre line and a share of the cliff's height. The profile
  // climbs to 1.06, just above the slope, and then dips to 0.9 so that its back edge ends inside
  // the hill.
  constexpr std::array<Vec2, 7> kLedges{
      {{11, 0}, {11.8f, 0.26f}, {13.4f, 0.36f}, {14, 0.7f}, {15.8f, 0.8f}, {17.4f, 1.06f}, {25, 0.9f}}};
  MeshBuilder::Rows rows;
  for (float z = 0; z <= Stretch::kLength; z += 4) {
    // Counted along the whole road, so that the noise, and with it the jagged edge, meets at the
    // joint between two cuts.
    const Vec2 along{side * 24, z + float(road.index) * Stretch::kLength};
    // Takes the height of the slope behind and brings it down to nothing where the cut fades out,
    // so the face tapers off instead of ending in a wall.
    const float height = road.OnGround(along.x, z).y * SmoothStep(0, 0.3f, CutAt(along));
    auto& row = rows.emplace_back();
    for (Vec2 ledge : kLedges) {
      const Vec2 jag{LoopNoise({ledge.x * side * 9, along.y}, 4), LoopNoise({ledge.x * side * 31, along.y}, 8)};
      // The - 0.5 sinks the foot into the ground, which hides the lower edge.
      row.emplace_back(side * (ledge.x + 1.5f * jag.x), height * ledge.y * (1 + 0.14f * jag.y) - 0.5f, z);
    }
    // Mirroring x turns the facets round. Reversing the row turns them back, so the left face
    // looks at the road as well.
    if (side < 0) std::ranges::reverse(row);
  }
  road.body.Grid(
      rows,
      [&](int, int ledge) {
        // Seven ledges make six strips, 0 to 5. The top one is the last on the right, and the
        // first on the left because the row was reversed. It is coloured as grass.
        const bool isTop = ledge == (side < 0 ? 0 : 5);
        return Surface{isTop ? Color::Hex(0x4F8040) : kStone.Shaded(road.random.Range(0.76f, 1.16f))};
      },
      Facets::Flat);
}

void RockCut(Stretch& road) {
  Verges(road);
  Trees(road, 22, 24);
  for (float side : Stretch::kSides) {
    // Tested at the middle of the piece: places 4 and 5 get two cliffs, place 12 only the right
    // one.
    if (CutAt({side, (float(road.index) + 0.5f) * Stretch::kLength}) > 0) Cliff(road, side);
  }
  road.Strew(Variants(3, [](int seed) { return Boulder(seed, kStone); }), {10, {10, 11}, {0.3f, 0.8f}});
}

void Gorge(Stretch& road) {
  road.Line(ConcreteBarrier(Stretch::kLength, Color::Hex(0xB4B6B4)), HighwayMap::kBarrierFace);
  road.Put(TiedArchBridge(Stretch::kLength, Color::Hex(0xC8402E)));
  // The bed lies at -20, so the water is 4 deep.
  road.Flood(-16, kWater);
  road.Strew(Variants(2, Conifer), {30, {20, 110}, {0.9f, 1.5f}, 0, -14});
}

void Lakeside(Stretch& road) {
  Woods(road);
  // The bed is at -4 on the left, which leaves 2.4 of water. The ground beside the road lies
  // higher and stays dry.
  road.Flood(-1.6f, kWater);
}

}  // namespace

// Built on the first call and kept. The level reach of 14 ends where the lake's bank begins, and
// the portrait starts at 655, 45 before the gorge.
const Landscape& FoggyForest() {
  static const Landscape landscape{.air = {.zenith = Color::Hex(0x78A4C8),
                                           .horizon = Color::Hex(0xD0DDDA),
                                           .ground = Color::Hex(0x6C7A66),
                                           .towardsSun{-0.55f, 0.62f, -0.3f},
                                           .sunColor = Color::Hex(0xFFF3D9),
                                           .sunIntensity = 0.9f,
                                           .ambientIntensity = 1.05f,
                                           .fogDensity = 0.0066f,
                                           .haze = 0.85f,
                                           .clouds = 0.45f},
                                   .tarmac = Color::Hex(0x4C505A),
                                   .levelReach = 14,
                                   .relief = Relief,
                                   .cover = Cover,
                                   .horizon = Mountains,
                                   .pieces = {Woods, Woods, SignedWoods, AutumnGrove, RockCut, RockCut, Woods, Gorge,
                                              Woods, Clearing, Lakeside, Lakeside, RockCut, AutumnGrove},
                                   .portraitFrom = 655};
  return landscape;
}

}  // namespace qv
