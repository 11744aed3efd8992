/*
 * Lays out the city highway twice from one template, once for dawn and once for night. Each
 * landscape lists piece functions by their place along the road, and these functions furnish a
 * Stretch from shared parts: a carriageway, rows of buildings, towers behind them and trees.
 * Relief and Cover shape and colour the ground from the same positions, so kRiver has to match the
 * places of River in both lists. The parts draw from the stretch's one random stream, so calling
 * them in another order changes how a piece looks.
 */
#include "content/maps/highways/landscape.h"
#include "content/scenery/buildings.h"
#include "content/scenery/nature.h"
#include "content/scenery/roadside.h"
#include "content/scenery/shapes.h"
#include "content/scenery/structures.h"

namespace qv {
namespace {

using namespace Kit;

constexpr int kRiver = 8;  // this piece and the next
constexpr float kPavementEdge = 24;
constexpr Color kSignBlue = Color::Hex(0x1F5FB8);
constexpr std::array kMasonry{0xE8D5BCu, 0xC9785Au, 0xF0E8DCu, 0xB9C2CCu, 0xD9A877u, 0xA8665Au, 0xDCC6C0u};
constexpr std::array kCladding{0xDCE6F2u, 0xB5D4E0u, 0xF0E4D4u, 0xC2C8DCu, 0xA9C9C4u};
constexpr std::array kNeon{0xFF2E97u, 0x19E0FFu, 0xFFB020u, 0xA45CFFu, 0x3DFF9Au, 0xFF5040u};
constexpr std::array kTrades{"HOTEL", "NOODLE", "CLUB", "JAZZ", "ARCADE", "CINEMA", "DINER", "DISCO", "BOWL", "CAFE"};

// Here place.y is z along the whole road. The ground drops by 9 under the two river pieces, right
// across the road as well, which is how MakePieces recognises a bridge.
float Relief(Vec2 place) { return -9 * WithinPieces(place.y, kRiver, kRiver + 1, 12); }

Color Cover(Vec3 place, Vec3 normal) {
  const float out = std::abs(place.x);
  // Steeper than about 18 degrees, as on the banks of the river.
  if (normal.y < 0.95f) return Color::Hex(0x9A948C);
  if (out > 11 && out < 18) return Color::Hex(0x66984A);
  // Slabs 12.5 long take turns in two shades. Eight of them fill a piece, an even number, so the
  // pattern carries on over the joints.
  return Color::Hex(out < kPavementEdge ? 0xB5B0AA : 0x8A888C).Shaded(int(place.z / 12.5f) % 2 ? 1 : 0.95f);
}

// A row of buildings that face the road, between two values of z. `dress` may add to each.
void Frontage(Stretch& road, float side, Vec2 heights, Vec2 span, void (*dress)(Scenery&, Vec3, float, RandomStream&)) {
  RandomStream& random = road.random;
  // Plots of roughly 25: a span of 100 gives four of 25, one of 38 gives two of 19. The lower
  // limit keeps the division below from meeting a zero.
  const int count = std::max(1, RoundToInt((span.y - span.x) / 25));
  const float plot = (span.y - span.x) / float(count);
  for (int i = 0; i < count; ++i) {
    // The buildings are turned by 90 degrees, so x runs along the road and z is the depth. Taking
    // 1 to 5 off the plot leaves gaps between neighbours.
    const Vec3 size{plot - random.Range(1.f, 5.f), random.Range(heights.x, heights.y), random.Range(16.f, 22.f)};
    Scenery building = size.y > 42 ? Tower(size, Color::Hex(random.Pick(kCladding)), random)
                                   : CityBlock(size, Color::Hex(random.Pick(kMasonry)), random);
    if (dress) dress(building, size, side, random);
    // Measures from the front, so that no building stands nearer than the pavement's edge, however
    // deep it is.
    const float x = kPavementEdge + random.Range(0.f, 3.f) + size.z / 2;
    road.Put(building, {{side * x, 0, span.x + plot * (float(i) + 0.5f)}, side * 90});
  }
}

void Neon(Scenery& building, Vec3 size, float side, RandomStream& random) {
  const Color color = Color::Hex(random.Pick(kNeon));
  const std::string_view trade = random.Pick(kTrades);
  // The same 42 at which Frontage chooses a tower, so city blocks get no trim.
  if (size.y > 42 && random.Chance(0.6f))
    building.Put(NeonTrim(size * Vec3(1, 0.6f, 1), Color::Hex(random.Pick(kNeon))));
  if (random.Chance(0.55f)) {
    // The turn of -side * 90 cancels the building's own, which leaves the sign square to the road.
    // The front is at -size.z / 2, and the sign hangs 1.9 before it.
    building.Put(UprightNeonSign(trade, color), {{side * size.x * 0.3f, 4.6f, -size.z / 2 - 1.9f}, -side * 90, 1.1f});
  } else {
    constexpr float kScale = 0.75f;
    // Half the depth plus half the scaled width, so the sign's inner end touches the front: a
    // depth of 20 and a width of 8 give 10 + 3 = 13.
    const float reach = size.z / 2 + NeonSignWidth(trade) * kScale / 2;
    building.Put(NeonSign(trade, color), {{0, random.Range(9.5f, 11.f), -reach}, -side * 90, kScale});
  }
}

// The city by day and the city by night are laid out alike, and furnished differently.
template <bool kNight>
struct City {
  static void Carriageway(Stretch& road) {
    // Stands at the face of the invisible barrier that BuildPiece adds, so a car stops where it
    // seems to touch the concrete.
    road.Line(ConcreteBarrier(Stretch::kLength, Color::Hex(0xCFCBC4)), HighwayMap::kBarrierFace);
    road.Stagger(StreetLamp(Color::Hex(kNight ? 0xFFD9A6 : 0xFFEBC9)), 9.5f, 50);
  }

  static void Towers(Stretch& road, float from = 62) {
    RandomStream& random = road.random;
    for (float side : Stretch::kSides) {
      for (Vec2 plot : {Vec2(from, 22), Vec2(from + 12, 74), Vec2(from + 70, 50)}) {
        // Towers further out are taller, to show above the nearer ones: 0.3 * 62 adds about 19,
        // 0.3 * 132 about 40.
        const Vec3 size{random.Range(22.f, 32.f), random.Range(50.f, 100.f) + plot.x * 0.3f, random.Range(22.f, 32.f)};
        Scenery tower = Tower(size, Color::Hex(random.Pick(kCladding)), random).Distant();
        // The random number is drawn at night only, so the two cities part ways in their random
        // choices from here on.
        if (kNight && random.Chance(0.3f))
          tower.Put(NeonTrim(size * Vec3(1, 0.62f, 1), Color::Hex(random.Pick(kNeon))));
        road.Put(tower, {{side * plot.x, 0, plot.y}});
      }
    }
  }

  static void StreetTrees(Stretch& road) {
    const auto trees = Variants(
        3, [](int seed) { return kNight ? Palm(seed) : Broadleaf(seed, Color::Hex(seed == 1 ? 0xF0A5B8 : 0x6BA548)); });
    // Trees stand at 6, 26 and so on to 86. The next would be at 106, which is 6 in the following
    // piece, so the spacing holds over the joint.
    for (float z = 6; z < Stretch::kLength; z += 20) {
      for (float side : Stretch::kSides) {
        road.Put(road.random.Pick(trees),
                 {{side * 15, 0, z}, road.random.Range(0.f, 360.f), road.random.Range(0.85f, 1.1f)});
      }
    }
  }

  static void Row(Stretch& road, float side, Vec2 heights, Vec2 span = {0, Stretch::kLength}) {
    Frontage(road, side, heights, span, kNight ? Neon : nullptr);
  }

  static void Street(Stretch& road, Vec2 heights) {
    Carriageway(road);
    for (float side : Stretch::kSides) Row(road, side, heights);
    Towers(road);
  }

  static void Avenue(Stretch& road) {
    Street(road, {14, 32});
    StreetTrees(road);
  }

  static void Downtown(Stretch& road) {
    Street(road, {30, 85});
    if (!kNight) StreetTrees(road);  // they would hide the neon
  }

  static void Signs(Stretch& road) {
    Avenue(road);
    // Pieces before the river point to the harbour, later ones to the airport.
    road.Put(
        road.index < kRiver ? SignGantry("CENTRE", "HARBOUR", kSignBlue) : SignGantry("AIRPORT", "NORTH 7", kSignBlue),
        {{0, 0, 52}});
  }

  static void Crossing(Stretch& road, const Scenery& bridge) {
    Carriageway(road);
    for (float side : Stretch::kSides) {
      // Leaves 38 to 62 free of buildings on both sides, for the bridge that crosses at 50.
      for (Vec2 span : {Vec2(0, 38), Vec2(62, 100)}) Row(road, side, {18, 50}, span);
    }
    road.Put(bridge, {{0, 0, 50}});
    Towers(road, 70);
  }

  static void Flyover(Stretch& road) { Crossing(road, Overpass(120, Color::Hex(0x4F7FA8))); }

  static void Metro(Stretch& road) { Crossing(road, Railway(120)); }

  static void Walled(Stretch& road) {
    Street(road, {16, 40});
    road.Line(NoiseWall(Stretch::kLength, Color::Hex(0x6FB0AE)), 11);
    road.Put(Footbridge(Color::Hex(kNight ? 0x19E0FF : 0xE8563A), kNight ? 2 : 0), {{0, 0, 50}});
  }

  static void BuildingSite(Stretch& road) {
    // Both sites of the dawn list have odd places, 3 and 11, so both take the second side. Moving
    // one to an even place mirrors it.
    const float side = Stretch::kSides[road.index % 2];
    Carriageway(road);
    Row(road, -side, {14, 30});
    road.Line(NoiseWall(Stretch::kLength, Color::Hex(0x3C78C0)), 18, side);
    road.Put(UnfinishedBuilding({24, 34, 28}), {{side * 42, 0, 68}});
    road.Put(TowerCrane(48, 200), {{side * 26, 0, 36}});
    road.Put(TowerCrane(64, 40), {{side * 60, 0, 92}});
    Towers(road, 105);
  }

  static void Park(Stretch& road) {
    Carriageway(road);
    road.Strew(Variants(2, [](int seed) { return Bush(seed, Color::Hex(seed == 1 ? 0xE87FA0 : 0x5A9A46)); }),
               {16, {13, 17}, {1, 1.5f}});
    // Reaches from 24, the pavement's edge, to 84, and lies 0.02 above the ground so that the two
    // surfaces don't coincide.
    for (float side : Stretch::kSides) Patch(road.ground, {side * 54, 0.02f, 50}, {60, 96}, Matte(0x66984A));
    road.Strew(Variants(2, [](int seed) { return Broadleaf(seed, Color::Hex(0x5A9A46)); }),
               {12, {28, 75}, {1.1f, 1.7f}});
    road.Put(Billboard("VOLTA", "CHARGE AHEAD", Color::Hex(0x6A2FD0), Color::Hex(0xFFE14A)), {{21, 0, 36}, 15});
    road.Put(Billboard("FIZZO", "ICE COLD", Color::Hex(0xE0352B), kWhite), {{-21, 0, 76}, -15});
    // The widest tower is 32, so from 100 its near face is at 84, just where the lawn ends.
    Towers(road, 100);
  }

  static void River(Stretch& road) {
    Carriageway(road);
    // The bed is at -9, which makes the water 3 deep.
    road.Flood(-6, Color::Hex(kNight ? 0x5A78C0 : 0x7FA9CC));
    // The bridge is two pieces long and belongs to the first. Without this check the second would
    // put up another, reaching past the river.
    if (road.index != kRiver) return;
    road.Put(CableStayedBridge(2 * Stretch::kLength, kNight ? Glowing(0xFF4FB0, 2) : kWhitePaint));
  }

  static Horizon Skyline() {
    Horizon horizon;
    horizon.AddSkyline(7.5f, kNight ? Color::Hex(0x181634, 0.85f) : Color::Hex(0x8A7FA6, 0.5f), kNight ? 0.7f : 0);
    horizon.AddSkyline(10, kNight ? Color::Hex(0x241C48, 0.6f) : Color::Hex(0xA08FB0, 0.28f));
    return horizon;
  }
};

}  // namespace

const Landscape& CityAtDawn() {
  using C = City<false>;
  static const Landscape landscape{
      .air = {.zenith = Color::Hex(0x5B7FDC),
              .horizon = Color::Hex(0xFFC49A),
              .ground = Color::Hex(0xB09AA8),
              .towardsSun{-0.7f, 0.38f, -0.5f},
              .sunColor = Color::Hex(0xFFD6A4),
              .sunIntensity = 1.35f,
              .ambientIntensity = 1.3f,
              .fogDensity = 0.003f,
              .haze = 0.8f,
              .clouds = 0.36f},
      .tarmac = Color::Hex(0x525A68),
      .levelReach = 40,
      .relief = Relief,
      .cover = Cover,
      .horizon = C::Skyline,
      .pieces = {C::Downtown, C::Avenue, C::Park, C::BuildingSite, C::Signs, C::Flyover, C::Walled, C::Park, C::River,
                 C::River, C::Signs, C::BuildingSite, C::Metro, C::Downtown},
      .portraitFrom = 780};
  return landscape;
}

const Landscape& CityAtNight() {
  using C = City<true>;
  // Places 8 and 9 have to stay River here too, since Relief is shared with the dawn.
  static const Landscape landscape{
      .air = {.zenith = Color::Hex(0x0C0E2C),
              .horizon = Color::Hex(0x4A2E6E),
              .ground = Color::Hex(0x24203A),
              .towardsSun{0.3f, 0.75f, -0.6f},
              .sunColor = Color::Hex(0x9FA8FF),
              .sunIntensity = 0.12f,
              .ambientIntensity = 1.4f,
              .fogDensity = 0.0026f,
              .haze = 0.5f,
              .stars = 0.35f},
      .tarmac = Color::Hex(0x585B68),
      .levelReach = 0,
      .relief = Relief,
      .cover = Cover,
      .horizon = C::Skyline,
      .pieces = {C::Downtown, C::Walled, C::Avenue, C::Downtown, C::Metro, C::Signs, C::Downtown, C::Park, C::River,
                 C::River, C::Avenue, C::Flyover, C::Downtown, C::Signs},
      .portraitFrom = 360};
  return landscape;
}

}  // namespace qv
