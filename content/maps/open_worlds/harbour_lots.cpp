/*
 * Fills one square lot of the harbour town according to its letter. BuildLot makes a Lot, calls
 * the method for the letter and puts the result into the plan at the lot's centre. What a method
 * builds is placed around the lot's own origin, whereas coins, props and spawn points go straight
 * to the plan and need `centre` added. Random choices come from the plan's stream, so each lot
 * affects the ones built after it.
 */
#include "content/maps/open_worlds/harbour_lots.h"

#include "content/scenery/buildings.h"
#include "content/scenery/docks.h"
#include "content/scenery/landmarks.h"
#include "content/scenery/nature.h"
#include "content/scenery/roadside.h"
#include "content/scenery/shapes.h"

namespace qv {
namespace {

using namespace Kit;

constexpr float kHalf = kLotSize / 2;
constexpr std::array kRightAngles{0.f, 90.f, 180.f, 270.f};
constexpr std::array kPlaster{0xFFF1DCu, 0xFFD66Eu, 0xFA9E7Cu, 0x9CD6F0u, 0xFFFFFFu, 0xFAB8B4u, 0xB8E6A4u, 0xFFBE5Cu};
constexpr std::array kCladding{0x3F7FB0u, 0xB5533Cu, 0x4E9A84u, 0x6C7688u};
constexpr std::array kFirms{"GULL FREIGHT", "TIDE AND SONS", "FISH MARKET", "BONDED STORE", "NET AND ROPE"};
constexpr Color kPaving = Color::Hex(0xDCCDB4), kApron = Color::Hex(0xA5A5A3), kLawn = Color::Hex(0x72AC4C);

// One lot while it is being built, in its own space.
struct Lot : Scenery {
  // BuildLot fills the members by position, and `random` is then taken from `plan`, so `plan` has
  // to stay declared before it.
  WorldPlan& plan;
  Vec3 centre;
  RandomStream& random = plan.random;

  void Pave(Color color) {
    const std::vector<float> lines = EvenLines(-kHalf, kHalf, 6);
    MeshBuilder::Rows rows;
    for (float z : lines) {
      auto& row = rows.emplace_back();
      for (float x : lines) row.emplace_back(x, 0, z);
    }
    // Neighbouring squares differ slightly in shade, like a chessboard.
    ground.Grid(rows, [&](int row, int column) { return Surface{color.Shaded((row + column) % 2 ? 1 : 0.94f)}; });
  }

  void PutAtCorners(const Scenery& thing, float reach) {
    // The place and the thing turn together, so all four show the same side to the middle. A reach
    // of 13 gives the points 13 metres out along both x and z.
    for (float yaw : kRightAngles) Put(thing, {Euler(0, yaw, 0) * Vec3(reach, 0, reach), yaw});
  }

  // Four terraces chase each other round a closed court, so that one solid serves for all.
  void Terraces(int each, float depth, Vec2 heights, Scenery (*build)(Vec3, Color, RandomStream&)) {
    // A terrace stops short of the far corner by the depth of the next one, which fills that
    // corner. This way four equal terraces close the ring without overlapping.
    const float width = (kLotSize - depth) / float(each);
    for (float yaw : kRightAngles) {
      for (int i = 0; i < each; ++i) {
        const Vec3 size{width, random.Range(heights.x, heights.y), depth};
        // The houses line up from one corner, with their outer faces on the lot's edge.
        const Vec3 place{width * (float(i) + 0.5f) - kHalf, 0, depth / 2 - kHalf};
        Put(build(size, Color::Hex(random.Pick(kPlaster)), random), {Euler(0, yaw, 0) * place, yaw});
      }
    }
    Patch(ground, {}, Vec2(kLotSize - 2 * depth), {kLawn});
    // The solids and shadow casters that came with the houses are dropped for a single box each,
    // so this must follow the loop. The solid also fills the court, which nobody can enter.
    solids.clear();
    MakeSolid({}, {kLotSize, 60, kLotSize});
    shadowCasters.clear();
    // The lowest height a house can have, so that the shadow box does not rise above a roof.
    CastShadow({}, {kLotSize, heights.x, kLotSize});
  }

  void Park() {
    Pave(kLawn);
    const auto trees = Variants(2, [](int seed) { return Broadleaf(seed, Color::Hex(0x5FA548)); });
    for (float yaw : kRightAngles) {
      const Quat turn = Euler(0, yaw, 0);
      // Three trees to a corner, twelve in all, set clear of the two paths that cross in the
      // middle.
      for (Vec3 place : {Vec3(22, 0, 22), Vec3(10, 0, 23), Vec3(23, 0, 10)})
        Put(random.Pick(trees), Siting::Natural(turn * place, {1, 1.4f}, random));
    }
    Patch(ground, kUp * 0.02f, {8, kLotSize}, {kPaving});
    // Half a centimetre above the other path, because at the same height the two would flicker
    // where they cross.
    Patch(ground, kUp * 0.025f, {kLotSize, 8}, {kPaving});
    Put(Gazebo());
    plan.AddCoin(centre + kForward * 16.f);
    plan.AddProps(PropMaterial::Stone, centre - kForward * 27.f, 0, 2);
  }

  void Square() {
    Pave(kPaving);
    Put(Fountain());
    Put(ClockTower(), {{-20, 0, 18}});
    for (float z : {-10.f, 0.f, 10.f}) Put(MarketStall(Color::Hex(z == 0 ? 0x2F7FD0 : 0xDD3B30)), {{24, 0, z}, 90});
    PutAtCorners(Palm(3), 13);
    plan.AddCoin(centre - kForward * 18.f);
    plan.AddProps(PropMaterial::Wood, centre + kRight * 19.f, 90, 4);
  }

  void Promenade() {
    Pave(kPaving);
    // The seed is drawn once, so the four palms of a lot are alike.
    PutAtCorners(Palm(random.Range(0, 9)), 25);
    for (float x : {-12.f, 12.f}) Put(MarketStall(Color::Hex(random.Pick(kCladding))), {{x, 0, -24}});
    Put(Ramp(1.3f, 1), {{0, 0, 4}, 90});
    plan.AddCoin(centre + Vec3(0, 0, 18));
    plan.AddProps(PropMaterial::Metal, centre - kForward * 22.f, 0, 2);
  }

  // Where everybody starts.
  void CarPark() {
    constexpr int kBays = 8;
    constexpr float kBay = 6;
    Patch(ground, {}, Vec2(kLotSize), Matte(0x6C6D74));
    for (float z : {-4.f, 18.f}) {
      // Eight bays need nine lines, so the last round draws a line but adds no spawn point.
      for (int bay = 0; bay <= kBays; ++bay) {
        const float x = (float(bay) - kBays / 2.f) * kBay;
        Patch(detail, {x, 0.02f, z}, {0.18f, 7}, kWhitePaint);
        // The lines run from x = -24 to 24, and a car starts 3 metres right of its line, in the
        // middle of the bay. Two rows of eight give 16 spawn points.
        if (bay < kBays) plan.places.spawnPoints.push_back({centre + Vec3(x + kBay / 2, 0, z), Euler(0, 180, 0)});
      }
    }
    PutAtCorners(Palm(5), 28.5f);
  }

  void Containers() {
    Pave(kApron);
    for (float x : {-19.f, 19.f}) {
      for (float z : {-17.f, 17.f}) Put(ContainerStack(5, 3, random), {{x, 0, z}});
    }
    plan.AddCoin(centre);
    plan.AddProps(PropMaterial::Wood, centre + kForward * 17.f, 0, 2);
  }

  void Berth() {
    Pave(kApron);
    Put(QuayCrane(Color::Hex(0xE2502E)), {{0, 0, 20}});
    Put(ContainerStack(3, 2, random), {{0, 0, -20}, 90});
    plan.AddCoin(centre + kForward * 20.f);
  }

  void Sheds() {
    Pave(kApron);
    // The shed faces one of four ways, and everything else in the lot is placed relative to this
    // direction.
    const Vec3 front = Euler(0, random.Pick(kRightAngles), 0) * kForward;
    // Turning by right angles leaves small rounding errors, so the test is against 0.5 and not 0.
    // The shed's long side ends up across the front.
    const float yaw = std::abs(front.z) > 0.5f ? 0 : 90;
    Put(Warehouse({52, 11, 28}, Color::Hex(random.Pick(kCladding)), random.Pick(kFirms)), {front * -13.f, yaw});
    // Two stacks stand 22 metres out in front, 17 to either side, which leaves the way to the shed
    // open between them.
    for (float side : {-17.f, 17.f})
      Put(ContainerStack(2, 2, random), {front * 22.f + glm::cross(front, kUp) * side, yaw + 90});
  }

  void Tanks() {
    Pave(kApron);
    PutAtCorners(StorageTank(), 17);
    plan.AddCoin(centre);
    plan.AddProps(PropMaterial::Metal, centre + kForward * 17.f, 0, 2);
  }

  void Jumps() {
    Pave(kApron);
    PutAtCorners(Flag(Color::Hex(0xFFCC02)), 28);
    Put(Ramp(2.8f, 1), {{2, 0, -14}, 90});
    Put(Ramp(2, 12), {{6, 0, 14}, -90});
    // Raised by 2 metres on the line of the second ramp, unlike the coins of the other lots, which
    // are given at ground level.
    plan.AddCoin(centre + Vec3(0, 2, 14));
    plan.AddProps(PropMaterial::Glass, centre, 0, 4, 9);
  }

  void Garage() {
    Pave(kApron);
    Put(FillingStation("NOVA FUEL", Color::Hex(0x14B87A)));
    PutAtCorners(Palm(2), 25);
    plan.AddCoin(centre - kForward * 16.f);
  }

  void Headland() {
    Pave(kPaving);
    Put(Lighthouse());
    PutAtCorners(Flag(Color::Hex(0x2F7FD0)), 18);
    plan.AddCoin(centre + kForward * 16.f);
  }
};

}  // namespace

// A new letter in the town's map needs a case here. Without one its tile still counts as land,
// with quays and streets around it, but the lot stays empty.
void BuildLot(WorldPlan& plan, char letter, Vec3 centre) {
  Lot lot{{}, plan, centre};
  switch (letter) {
    case 'H': lot.Terraces(3, 13, {6.5f, 14}, TownHouse); break;
    case 'T': lot.Terraces(2, 17, {15, 26}, CityBlock); break;
    case 'P': lot.Park(); break;
    case 'S': lot.Square(); break;
    case 'Q': lot.Promenade(); break;
    case '*': lot.CarPark(); break;
    case 'C': lot.Containers(); break;
    case 'K': lot.Berth(); break;
    case 'W': lot.Sheds(); break;
    case 'O': lot.Tanks(); break;
    case 'R': lot.Jumps(); break;
    case 'G': lot.Garage(); break;
    case 'L': lot.Headland(); break;
    default: break;
  }
  // The lot goes in as plain Scenery; its coins, props and spawn points are in the plan already.
  plan.Put(lot, {centre});
}

}  // namespace qv
