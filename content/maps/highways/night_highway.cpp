/*
 * Describes a night-time highway as a loop of pieces, each furnished by one function from the
 * table in NightHighway. Relief and Cover shape and colour the ground by the place along the loop,
 * while the furnishing functions work in a piece's own space. The two meet through the piece
 * numbers below: the lake bed, the level ground at the services and the hill over the tunnel are
 * placed by number and need the matching function in that slot. Most of the open-air pieces build
 * on Fields or Lit, which bring the carriageway with them.
 */
#include "content/maps/asphalt.h"
#include "content/maps/highways/landscape.h"
#include "content/scenery/buildings.h"
#include "content/scenery/lettering.h"
#include "content/scenery/nature.h"
#include "content/scenery/roadside.h"
#include "content/scenery/shapes.h"
#include "content/scenery/structures.h"

namespace qv {
namespace {

using namespace Kit;

// These are slots of the `pieces` table in NightHighway and must move with it. The lake takes two
// slots, kLake and the one after.
constexpr int kFirstTunnel = 5, kLastTunnel = 7, kServices = 11, kLake = 2;  // pieces
constexpr Vec3 kTowardsMoon{0.26f, 0.24f, 0.935f};  // between the clock and the round buttons, over the road ahead
constexpr Color kSodium = Color::Hex(0xFFB070), kTunnelLight = Color::Hex(0xFFD596);

// The tunnel's cross-section from left to right.
constexpr std::array<Vec2, 10> kBore{{{-9.1f, -0.2f},
                                      {-9.2f, 2.2f},
                                      {-9.2f, 2.7f},
                                      {-8.4f, 5.6f},
                                      {-4.5f, 8},
                                      {4.5f, 8},
                                      {8.4f, 5.6f},
                                      {9.2f, 2.7f},
                                      {9.2f, 2.2f},
                                      {9.1f, -0.2f}}};

float Relief(Vec2 place) {
  const float out = std::abs(place.x);
  // The ground is level up to 18 metres from the centre line and reaches its full hills at 170,
  // where they are 13 metres high, give or take 15 by the noise.
  const float hills = SmoothStep(18, 170, out) * (13 + 15 * LoopNoise(place, 120));
  // The lake lies on the left only. Its bed starts to sink 13 metres out, is at full depth from 22
  // to 280, and has risen back to the hills by 700.
  const float lake =
      place.x < 0 ? WithinPieces(place.y, kLake, kLake + 1, 25) * SmoothStep(13, 22, out) * SmoothStep(700, 280, out)
                  : 0;
  // At the services the hills are flattened out to 60 metres and return by 100, so that things can
  // be put there at height 0. Where the lake mask is 1, its bed at -3 replaces the hills
  // altogether.
  return Lerp(hills * (1 - WithinPieces(place.y, kServices, kServices, 20) * SmoothStep(100, 60, out)), -3.f, lake);
}

Color Cover(Vec3 place, Vec3) {
  if (std::abs(place.x) < 11) return Color::Hex(0x77776C);
  // LoopNoise keeps the colours matching where the last piece meets the first.
  return Lerp(Color::Hex(0x55804F), Color::Hex(0x7C8A55), 0.5f + LoopNoise({place.x, place.z}, 40));
}

Horizon MoonlitHills() {
  Horizon horizon;
  horizon.AddRange({4.5f, 14, Color::Hex(0x0A1226, 0.9f)});
  horizon.AddRange({9, 11, Color::Hex(0x131F40, 0.85f)});
  // The moon is only a picture in the sky. The light comes from towardsSun in NightHighway, which
  // points another way, so moving one does not move the other.
  horizon.AddMoon(kTowardsMoon);
  return horizon;
}

void Carriageway(Stretch& road) {
  road.Line(GuardRail(Stretch::kLength), HighwayMap::kBarrierFace);
  // On a 100-metre piece the posts run from 5 to 92.5, and the next piece's first post follows
  // 12.5 metres later, so the rhythm carries over the seam.
  for (float z = 5; z < Stretch::kLength; z += 12.5f) {
    road.Put(MarkerPost(Color::Hex(0xFF5A3C)), {{8.3f, 0, z}});
    road.Put(MarkerPost(Color::Hex(0xFFF2D0)), {{-8.3f, 0, z}});
  }
  road.detail.Append(Asphalt::Reflectors());
}

// `side` limits the near trees and the bushes to one side, leaving the other clear for whatever
// the caller puts there; the distant conifers still fall on both. The lowest ground of -1 keeps
// plants out of the lake, whose water stands at -1.2.
void Fields(Stretch& road, float side = 0) {
  Carriageway(road);
  const std::vector<Scenery> trees{Cypress(), Broadleaf(1, Color::Hex(0x5FA060)), Cypress(),
                                   Broadleaf(2, Color::Hex(0x7FA858))};
  road.Strew(trees, {9, {24, 50}, {0.9f, 1.4f}, side, -1});
  road.Strew(Distant(Variants(2, Conifer)), {18, {60, 170}, {0.8f, 1.4f}, 0, -1});
  road.Strew(Variants(2, [](int seed) { return Bush(seed, Color::Hex(0x4F8A3C)); }),
             {10, {11, 20}, {0.8f, 1.6f}, side, -1});
}

void Open(Stretch& road) {
  Fields(road);
  road.Put(SpeedSign("130"), {{10.4f, 0, 45}});
}

void Lit(Stretch& road) {
  Fields(road);
  road.Stagger(StreetLamp(kSodium), 9.6f, 50);
}

void Lakeside(Stretch& road) {
  Lit(road);
  // The water spans the whole width of the piece and shows where the ground dips below -1.2. Over
  // the lake bed at -3 it is 1.8 metres deep.
  road.Flood(-1.2f, Color::Hex(0x8FB0E0));
}

void Signs(Stretch& road) {
  Lit(road);
  const Color blue = Color::Hex(0x1F5FB8);
  road.Put(
      road.index < kFirstTunnel ? SignGantry("TUNNEL", "OWL RIDGE", blue) : SignGantry("STARFALL", "SERVICES", blue),
      {{0, 0, 50}});
}

void Farm(Stretch& road) {
  // Near trees and bushes keep to the right, because the fence and the cabins take the left.
  Fields(road, 1);
  road.Put(Fence(Stretch::kLength), {{-14, 0, 0}});
  for (Vec2 at : {Vec2(-28, 40), Vec2(-52, 80)}) road.Put(Cabin(), {road.OnGround(at.x, at.y), -40});
  road.Put(RadioMast(), {road.OnGround(85, 60)});
  road.Put(Billboard("MOONBEAM", "COFFEE ALL NIGHT", Color::Hex(0x273A9C), Color::Hex(0xFFD75E)),
           {road.OnGround(20, 70), 15});
}

void Bridge(Stretch& road) {
  Lit(road);
  road.Put(Overpass(150, Color::Hex(0x77808C)), {{0, 0, 50}});
}

void Services(Stretch& road) {
  // Near trees and bushes keep to the left, because the filling station stands 30 metres out on
  // the right, on the ground that Relief levels.
  Fields(road, -1);
  road.Stagger(StreetLamp(Color::Hex(0xDDEBFF)), 9.6f, 50);
  road.Put(FillingStation("NOVA FUEL", Color::Hex(0x14B87A)), {{30, 0, 55}, 62});
  Beam(road.body, {17, 0, 20.3f}, {17, 9, 20.3f}, 0.5f, kDarkSteel);
  road.Put(NeonSign("MOTEL", Color::Hex(0xFF2E97)), {{17, 9, 20}, 0, 0.8f});
}

// The hill over the tunnel: rings that grow from the portals to its full size.
void Hill(Stretch& road) {
  // Distances and noise use the place along the loop, so the last ring of one tunnel piece matches
  // the first ring of the next.
  const float start = float(road.index) * Stretch::kLength;
  MeshBuilder::Rows rows;
  for (float z : {0.f, 4.f, 15.f, 32.f, 50.f, 68.f, 85.f, 96.f, 100.f}) {
    const float inside =
        std::min(start + z - kFirstTunnel * Stretch::kLength, (kLastTunnel + 1) * Stretch::kLength - start - z);
    // The swell is 0 at either portal, where the ring is just the bore enlarged by a tenth, and 1
    // from 110 metres inside. The root makes it rise steeply at first: 27.5 metres in, it is
    // already 0.5.
    const float swell = std::sqrt(Clamp01(inside / 110));
    auto& row = rows.emplace_back();
    for (size_t i = 0; i < kBore.size(); ++i) {
      const float angle = kPi * float(i) / float(kBore.size() - 1);
      const float rough = 1 + 0.2f * Noise(float(i) * 3, (start + z) / 17);
      // As the angle goes from 0 to pi, the added arc runs from 130 metres left to 130 metres
      // right and peaks near 44 above the bore, before the roughness of up to a fifth.
      row.emplace_back(kBore[i] * 1.1f + Vec2(-std::cos(angle) * 130, std::sin(angle) * 46 - 2) * swell * rough, z);
    }
  }
  road.body.Grid(
      rows, [](int row, int column) { return Matte((row * 3 + column) % 4 ? 0x66706A : 0x55804F); }, Facets::Flat);
}

Scenery Portal() {
  // Four outlines make the frame: from the tunnel's mouth forward to -3, outward across the front,
  // then back to 3 round the outside. The outer scale of 1.16 by 1.22 exceeds the hill's 1.1 at
  // the portal, so the frame covers the hill's edge.
  MeshBuilder::Rows rows(4);
  for (Vec2 point : kBore) {
    rows[0].emplace_back(point, 0);
    rows[1].emplace_back(point, -3);
    rows[2].emplace_back(point * Vec2(1.16f, 1.22f), -3);
    rows[3].emplace_back(point * Vec2(1.16f, 1.22f), 3);
  }
  Scenery portal;
  portal.body.Grid(rows, Glowing(0xE6C8A0, 0.3f), Facets::Flat);
  // The front reaches from the bore's top at 8 to 8 * 1.22 = 9.76, and 8.88 is the middle of that
  // band.
  Write(portal, "OWL RIDGE", {0, 8.88f, -3}, {7.5f, 0.95f}, Matte(0x202430));
  for (float x : HighwayMap::kLaneCentres)
    portal.body.Box({x * 0.75f, 7.6f, -2.5f}, {0.7f, 0.7f, 0.2f}, Glowing(0x3DFF7A));
  return portal;
}

void Tunnel(Stretch& road) {
  constexpr int kRings = 16;
  constexpr std::array kLining{0xE4E0D4u, 0x2A8FA0u, 0xCFCABEu, 0x8E8A84u, 0x6A6866u};
  road.Line(ConcreteBarrier(Stretch::kLength, Color::Hex(0xBDB9B0)), HighwayMap::kBarrierFace);
  road.detail.Append(Asphalt::Reflectors());
  MeshBuilder::Rows rows(kRings + 1);
  for (int ring = 0; ring <= kRings; ++ring) {
    // The bore is symmetrical, so negating x keeps its outline but reverses the order of its
    // points. That turns the lining's panels the opposite way from those of the hill, to face the
    // road.
    for (Vec2 point : kBore) rows[ring].emplace_back(-point.x, point.y, Stretch::kLength * float(ring) / kRings);
  }
  road.body.Grid(rows, [&](int ring, int panel) {
    // Ten points make nine panels, and folding 0 to 8 about the middle gives 0 to 4, so both walls
    // share colours and the ceiling takes the last. A change to the number of points in kBore
    // needs a change to the 8 and to kLining.
    return Surface{Color::Hex(kLining[std::min(panel, 8 - panel)]).Shaded(ring % 2 ? 1 : 0.93f)};
  });
  // Starting at half the spacing keeps the lights 12.5 metres apart across the seams of 100-metre
  // pieces.
  for (float z = 6.25f; z < Stretch::kLength; z += 12.5f) {
    for (float side : Stretch::kSides) {
      road.body.Box({side * 5.2f, 7.35f, z}, {0.5f, 0.2f, 3.6f}, Glowing(kTunnelLight, 4));
      road.lamps.push_back({{side * 4.6f, 6.2f, z}, kTunnelLight, 2.6f, 10.5f});
    }
  }
  // The end of the piece is left out, since the next tunnel piece puts a rib there as its first.
  for (float z = 0; z < Stretch::kLength; z += 25) {
    road.lamps.push_back({{0, 6, z}, kTunnelLight, 0.3f, 14, 0, true});
    std::vector<Vec3> rib;
    for (Vec2 point : kBore) rib.emplace_back(point, z);
    road.detail.Tube(rib, 0.3f, 3, kDarkConcrete);
  }
  for (float x : {-1.6f, 1.6f}) Beam(road.body, {x, 7.2f, 48}, {x, 7.2f, 52}, 1.1f, kDarkSteel, 8);
  road.body.Box({8.9f, 3.3f, 30}, {0.7f, 0.6f, 0.15f}, Glowing(0x3DFF7A));
  Hill(road);
  if (road.index == kFirstTunnel) road.Put(Portal());
  // The portal's front lies on its -z side, so at the far end it is turned about to face out of
  // the tunnel.
  if (road.index == kLastTunnel) road.Put(Portal(), {kForward * Stretch::kLength, 180});
}

}  // namespace

// Built at the first call and kept for the rest of the program, so the reference may be held. The
// order of `pieces` is the order along the road and must agree with the piece numbers at the top.
// portraitFrom also goes into each Stretch's seed, so moving the portrait rearranges what is
// strewn.
const Landscape& NightHighway() {
  static const Landscape landscape{.air = {.zenith = Color::Hex(0x050A20),
                                           .horizon = Color::Hex(0x223A66),
                                           .ground = Color::Hex(0x1A2234),
                                           .towardsSun{-0.3f, 0.7f, -0.6f},
                                           .sunColor = Color::Hex(0x9DB8FF),
                                           .sunIntensity = 0.12f,
                                           .ambientIntensity = 1.5f,
                                           .fogDensity = 0.0024f,
                                           .stars = 1},
                                   .tarmac = Color::Hex(0x5C5A62),
                                   .levelReach = 0,
                                   .relief = Relief,
                                   .cover = Cover,
                                   .horizon = MoonlitHills,
                                   .pieces = {Open, Farm, Lakeside, Lakeside, Signs, Tunnel, Tunnel, Tunnel, Lit, Open,
                                              Signs, Services, Bridge, Farm},
                                   .portraitFrom = 385};
  return landscape;
}

}  // namespace qv
