/*
 * Lays out a harbour town from a map of letters, then adds ships and the country around it. Town
 * walks a grid of tiles and makes each one water, a lot, a crossing or a street; IsLand decides
 * between water and the rest, and so also where Quays closes the town off. Shipping and Country
 * work in world coordinates, independent of the letters. All three share the plan's random stream,
 * so changing the number or order of draws in one changes what follows.
 */
#include "content/maps/open_worlds/harbour_lots.h"
#include "content/scenery/buildings.h"
#include "content/scenery/docks.h"
#include "content/scenery/landmarks.h"
#include "content/scenery/nature.h"
#include "content/scenery/roadside.h"
#include "content/scenery/shapes.h"
#include "content/scenery/structures.h"

namespace qv {
namespace {

using namespace Kit;

// North is at the top. ~ is sea, and = sea with a bridge along its southern side; BuildLot knows the other letters.
constexpr std::array<std::string_view, 12> kTown{
    "~~L~~~~~~~~~",  //
    "~~Q~~~~~~~~~",  //
    "~~Q~~~~~~KK~",  //
    "~~Q~~~~~~CC~",  //
    "HQP~~~~KKRRC",  //
    "HHHQ*==CCWOW",  //
    "HPHTS~~RRRCW",  //
    "HHTTH==WGWWO",  //
    "HHHPT~~HTHPH",  //
    "HGHHHQQHHTHH",  //
    "HHPHHHTHPHHH",  //
    "HHHHHHHHHHHH",  //
};

// The town is a grid of tiles: lots where both indexes are odd, crossings where both are even, and streets between.
constexpr int kTiles = 2 * int(kTown.size()) + 1;
// kKerb is measured from the middle of the street: 15 metres of tarmac, with 4.5 metres of
// pavement on either side.
constexpr float kStreetWidth = 24, kKerb = 7.5f;
constexpr float kPitch = kLotSize + kStreetWidth;
// The outer edge of the outermost streets, where the town stops and the hills may begin.
constexpr float kEdge = WorldPlan::kHalfSize + kStreetWidth / 2;
constexpr float kSeaLevel = -2.2f;
// Crossing turns its side number n by n * 90 degrees, so this order must stay in step with those
// yaws, starting at +z.
constexpr std::array<IVec2, 4> kWays{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};  // each a right turn from the last
constexpr Surface kTarmac = Matte(0x5A5B62), kPavement = Matte(0xCFC6B8), kKerbStone = Matte(0xEDE8DE);
constexpr Color kSea = Color::Hex(0x2AA0C4);

bool OnPlan(IVec2 tile) { return std::min(tile.x, tile.y) >= 0 && std::max(tile.x, tile.y) < kTiles; }

// A space for anything but a lot.
char LetterOf(IVec2 tile) {
  // The top string is the north, so rows count backwards: tile (9, 13) reads kTown[5][4], the '*'.
  // Halving an odd index gives the lot's number.
  return OnPlan(tile) && tile.x % 2 && tile.y % 2 ? kTown[kTown.size() - 1 - tile.y / 2][tile.x / 2] : ' ';
}

// True for the street tile just south of a '=' lot, since a tile that is not a lot reads as a
// space.
bool IsBridge(IVec2 tile) { return LetterOf(tile + IVec2(0, 1)) == '='; }

bool IsLand(IVec2 tile) {
  for (int x : {-1, 0, 1}) {
    for (int z : {-1, 0, 1}) {
      const char letter = LetterOf(tile + IVec2(x, z));
      // A tile is land if it is, or touches, a lot that is not sea. A '=' counts only from the
      // tiles to its south, including the two diagonal ones, which makes the bridge and the
      // crossings at its ends land while the '=' lot itself stays water.
      if (letter == '=' ? z == 1 : letter != ' ' && letter != '~') return true;
    }
  }
  return false;
}

// One step of an index is half a pitch, because lots and streets alternate. Tile (0, 0) is centred
// on the corner at -kHalfSize.
Vec3 CentreOf(IVec2 tile) { return Vec3(tile.x, 0, tile.y) * (kPitch / 2) - Vec3(1, 0, 1) * WorldPlan::kHalfSize; }

Vec3 SizeOf(IVec2 tile) { return {tile.x % 2 ? kLotSize : kStreetWidth, 0, tile.y % 2 ? kLotSize : kStreetWidth}; }

// It runs along z.
Scenery Street(const Scenery& tree) {
  // `half` holds the side towards +x and the stripes for walking across at the +z end. Putting it
  // twice, the second time turned by 180 degrees, completes both sides and both ends.
  Scenery street, half;
  Patch(street.ground, {}, {2 * kKerb, kLotSize}, kTarmac);
  // Markings lie 2 centimetres above the tarmac, so that the two surfaces do not flicker through
  // each other.
  for (float z = -20; z <= 20; z += 8) Patch(street.detail, {0, 0.02f, z}, {0.22f, 3.5f}, kWhitePaint);
  Patch(half.ground, {(kKerb + kStreetWidth / 2) / 2, 0, 0}, {kStreetWidth / 2 - kKerb, kLotSize}, kPavement);
  Patch(half.detail, {kKerb + 0.2f, 0.02f, 0}, {0.4f, kLotSize}, kKerbStone);
  Patch(half.detail, {kKerb - 0.5f, 0.02f, 0}, {0.15f, kLotSize}, Matte(0xE8C030));
  for (float x = -6; x <= 6; x += 1.5f) Patch(half.detail, {x, 0.02f, 27.5f}, {0.75f, 3.4f}, kWhitePaint);
  // An empty Scenery stands for no tree. The test looks at the solids, so a tree without any would
  // be left out too.
  if (!tree.solids.empty()) half.Put(tree, {{kKerb + 1.2f, 0, 14}, 140});
  for (float yaw : {0.f, 180.f}) street.Put(half, {.yaw = yaw});
  return street;
}

// Its pavement is carried across wherever no street leaves it.
Scenery Crossing(IVec2 tile) {
  constexpr float kWidth = kStreetWidth / 2 - kKerb, kMiddle = kKerb + kWidth / 2;
  Scenery crossing;
  Patch(crossing.ground, {}, Vec2(2 * kKerb), kTarmac);
  for (size_t way = 0; way < kWays.size(); ++way) {
    Scenery side;
    // The strip between the middle and the tile's edge is tarmac where a street goes on and
    // pavement where there is water or the plan ends.
    Patch(side.ground, {0, 0, kMiddle}, {2 * kKerb, kWidth}, IsLand(tile + kWays[way]) ? kTarmac : kPavement);
    Patch(side.ground, {kMiddle, 0, kMiddle}, Vec2(kWidth), kPavement);
    crossing.Put(side, {.yaw = 90 * float(way)});
  }
  return crossing;
}

float HillsAt(Vec2 place) {
  // Negative inside the town, 0 at its edge.
  const float beyond = std::max(std::abs(place.x), std::abs(place.y)) - kEdge;
  // The hills start from 0 at the edge to meet the town's level. 260 metres out they stand at 75 +
  // 31.2 = 106.2 with no noise, and they go on rising by 12 centimetres a metre.
  const float hills = SmoothStep(0, 260, beyond) * (75 + 40 * Noise(place.x / 150, place.y / 150)) + beyond * 0.12f;
  // Towards the north the land sinks to -14, well under the sea at -2.2, which makes the coast.
  return Lerp(hills, -14.f, SmoothStep(60, 250, place.y));
}

// A parapet on every side of a piece of land that has none beyond it.
void Quays(WorldPlan& plan, IVec2 tile) {
  for (IVec2 way : kWays) {
    if (IsLand(tile + way)) continue;
    // The middle of the tile's edge on this side; `half` below runs from there to one end of the
    // edge.
    const Vec3 out{way.x, 0, way.y}, middle = CentreOf(tile) + out * SizeOf(tile) / 2.f;
    const Vec3 half = glm::cross(out, kUp) * SizeOf(tile) / 2.f;
    // Half the edge divided by 6 gives walls of about 12 metres: a 24-metre edge has a half of 12,
    // hence two walls.
    const int lengths = RoundToInt(glm::length(half) / 6);
    for (int i = 0; i < lengths; ++i) {
      const auto post = [&](int n) {
        return Lerp(middle - half, middle + half, float(n) / float(lengths)) + out * 0.4f;
      };
      plan.ChunkAt(CentreOf(tile)).Put(StoneWall(post(i), post(i + 1), 0.85f));
    }
    // A single bar closes the whole edge, while the walls stand 0.4 metres further out.
    plan.Bar(middle - half, middle + half);
  }
}

void Water(WorldPlan& plan, Vec3 centre, Vec3 size, int cells) {
  const Vec3 from = centre - size / 2.f, to = centre + size / 2.f;
  const Terrain surface(EvenLines(from.x, to.x, cells), EvenLines(from.z, to.z, cells), [](Vec2) { return kSeaLevel; });
  plan.ChunkAt(centre).water.Append(surface.Skin([](Vec3, Vec3) { return kSea; }, Facets::Smooth));
}

void Town(WorldPlan& plan) {
  // Each kind of street is built once here and put down many times.
  const Scenery lit = Street(Lantern()), leafy = Street(Palm(1)), bare = Street({});
  const Scenery bridge = TiedArchBridge(kLotSize, Color::Hex(0xF2F2EE));
  for (int i = 0; i < kTiles * kTiles; ++i) {
    const IVec2 tile{i % kTiles, i / kTiles};
    const Vec3 centre = CentreOf(tile);
    if (!IsLand(tile)) {
      Water(plan, centre, SizeOf(tile), 1);
      // Water needs no quay of its own, as the land beside it builds that.
      continue;
    }
    Quays(plan, tile);
    if (tile.x % 2 && tile.y % 2) {
      BuildLot(plan, LetterOf(tile), centre);
    } else if (tile.x % 2 == tile.y % 2) {
      plan.Put(Crossing(tile), {centre});
    } else {
      // Street is built along z. An odd x with an even y lies between a northern and a southern
      // lot, so that street runs along x and needs a quarter turn.
      const float yaw = tile.x % 2 ? 90 : 0;
      const bool inDocks = centre.x > 0 && centre.z > -170;
      // Bridges and the docks in the east stay bare; elsewhere lanterns and palms alternate from
      // one street to the next.
      plan.Put(IsBridge(tile) || inDocks ? bare : (tile.x / 2 + tile.y / 2) % 2 ? lit : leafy, {centre, yaw});
      if (IsBridge(tile)) plan.Put(bridge, {centre - kRight * kLotSize / 2.f, yaw});
      // 3.5 metres right of the centre line is inside the 7.5 metres of tarmac on that side,
      // facing along the street.
      plan.places.respawnPoints.push_back({centre + Euler(0, yaw, 0) * kRight * 3.5f, Euler(0, yaw, 0)});
      // With 25 tiles to a row, a step of 29 moves on by one row and four columns, which scatters
      // the coins. Tiles in that series that are not streets get none here: 29 is the street at
      // (4, 1), but 58 is the crossing at (8, 2).
      if (IsBridge(tile) || i % 29 == 0) plan.AddCoin(centre);
    }
  }
}

void Shipping(WorldPlan& plan) {
  constexpr std::array kSails{0xE0442Fu, 0x2F7FD0u, 0xFFCC02u, 0x23A58Cu};
  RandomStream& random = plan.random;
  plan.Put(CargoShip(Color::Hex(0x23406E), random), {{160, kSeaLevel, 197}, -90});
  plan.Put(CargoShip(Color::Hex(0x2E7A66), random), {{336, kSeaLevel, 365}, 90});
  plan.Put(CargoShip(Color::Hex(0x3A3F4A), random), {{-20, kSeaLevel, 640}, 60});
  // kSails is indexed by seed - 1, so the number of variants must not exceed its four colours.
  const auto boats = Variants(4, [&](int seed) { return SailingBoat(Color::Hex(kSails[seed - 1])); });
  for (float x = -222; x < -80; x += 17)
    plan.Put(random.Pick(boats), {{x, kSeaLevel, random.Range(107.f, 112.f)}, random.Range(-8.f, 8.f)});
  for (int i = 0; i < 12; ++i) plan.Plant(boats, {random.Range(-210.f, 40.f), kSeaLevel, 140 + 30 * float(i)});
  for (float z : {-40.f, -130.f, -205.f}) plan.Plant(boats, {z * 0.2f + 20, kSeaLevel, z});
}

// Wooded hills with villas on three sides, and the open sea on the fourth.
void Country(WorldPlan& plan) {
  // A third of the town's width, so that the middle three by three squares are exactly the town
  // and can be skipped below.
  constexpr float kSquare = 2 * kEdge / 3;
  const auto cover = [](Vec3 place, Vec3) {
    if (place.y < 1 && place.z > 100) return Color::Hex(0xE6D3A0);
    return Lerp(Color::Hex(0x6FA548), Color::Hex(0xA9B25A), 0.4f + Noise(place.x / 70, place.z / 70));
  };
  const std::vector<Scenery> growth =
      Distant({Cypress(), Broadleaf(1, Color::Hex(0x4F9444)), Broadleaf(2, Color::Hex(0x6BA548)), Cypress(),
               TownHouse({10, 7, 8}, Color::Hex(0xFFF1DC), plan.random)});
  for (int x = -3; x <= 3; ++x) {
    for (int z = -2; z <= 4; ++z) {
      const Vec3 centre = Vec3(x, 0, z) * kSquare, from = centre - kSquare / 2, to = centre + kSquare / 2;
      if (std::abs(x) < 2 && std::abs(z) < 2) continue;
      // Water begins level with the town and reaches further than the land does. In the rows 0 and
      // 1 a square can have both, and the relief decides which one shows.
      if (z >= 0) Water(plan, centre, Vec3(kSquare), 3);
      if (z > 1 || std::abs(x) > 2) continue;
      const Terrain hills(EvenLines(from.x, to.x, 10), EvenLines(from.z, to.z, 10), HillsAt);
      plan.ChunkAt(centre).body.Append(hills.Skin(cover, Facets::Flat));
      for (int i = 0; i < 70; ++i) {
        const Vec2 place{plan.random.Range(from.x + 12, to.x - 12), plan.random.Range(from.z + 12, to.z - 12)};
        // Of the 70 places tried, those no higher than 1 metre are passed over, which keeps the
        // beach and the sea bed free. Planting a metre deep hides the gap that a slope would leave
        // under a wide base.
        if (const float y = hills.HeightAt(place); y > 1) plan.Plant(growth, {place.x, y - 1, place.y}, {1.2f, 1.9f});
      }
    }
  }
}

}  // namespace

WorldPlan PlanHarbour() {
  WorldPlan plan;
  plan.air = {.zenith = Color::Hex(0x3584DC),
              .horizon = Color::Hex(0xCFE6F2),
              .ground = Color::Hex(0xD0B89A),
              .towardsSun{0.55f, 0.66f, 0.45f},
              .sunColor = Color::Hex(0xFFF1D9),
              .sunIntensity = 1.1f,
              .ambientIntensity = 1.15f,
              .fogDensity = 0.0012f,
              .clouds = 0.3f};
  // The high range leaves a gap from 298 round to 62, and the low, fainter one stands inside it.
  plan.horizon.AddRange({.height = 15, .peaks = 9, .color = Color::Hex(0x74A47C, 0.8f), .from = 62, .to = 298});
  plan.horizon.AddRange({.height = 2.6f, .peaks = 25, .color = Color::Hex(0x7FA2B8, 0.5f), .from = -44, .to = 10});
  plan.portraitEye = {-95, 17, 185};
  plan.portraitSubject = {-215, 4, -20};
  // Reordering these three calls would hand them different random numbers and so change the whole
  // layout.
  Town(plan);
  Shipping(plan);
  Country(plan);
  return plan;
}

}  // namespace qv
