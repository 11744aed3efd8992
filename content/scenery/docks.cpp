/*
 * Builds what stands or floats at a harbour, from container stacks and a crane to ships and a ramp
 * for cars. The public functions put simple shapes into a Scenery and mark separately what is
 * solid, what takes up room and what casts a shadow, so a shape that changes size needs those
 * changed with it. ContainerStack also loads the cargo ship, and Hull shapes both vessels from the
 * same stations. Containers share one size, kContainer, and lie along z except for the one hanging
 * from the crane.
 */
#include "content/scenery/docks.h"

#include "content/scenery/lettering.h"
#include "content/scenery/shapes.h"

namespace qv::Kit {
namespace {

constexpr Vec3 kContainer{2.6f, 2.6f, 12};
// QuayCrane takes its load's colour from here by position, so a new order repaints it.
constexpr std::array kLiveries{0xD0452Fu, 0x2569B8u, 0xE8A623u, 0x2E9568u, 0xDDDFE2u, 0xE2702Au, 0x2BA5B5u};

void Ribs(MeshBuilder& mesh, Vec3 foot, float side, Color color) {
  // Nine ribs, from -5.2 to 5.2. The limit of 5.5 leaves room for rounding, which could otherwise
  // drop the last.
  for (float z = -5.2f; z < 5.5f; z += 1.3f) {
    // The sign of the side also turns the quad's direction round, so that ribs on either side face
    // outwards.
    const Vec3 middle = foot + Vec3(side * (kContainer.x / 2 + 0.03f), 0.2f, z), half = kForward * (side * 0.2f);
    const Vec3 up = kUp * (kContainer.y - 0.4f);
    mesh.Quad(middle - half, middle - half + up, middle + half + up, middle + half, {color.Shaded(0.72f)});
  }
}

// `size` is its beam, its freeboard and its length.
void Hull(MeshBuilder& mesh, Vec3 size, Color sides, Color boot, Color deck) {
  MeshBuilder::Rows rows;
  // Stations run from stern to bow as shares of beam and length. The first and last have no width,
  // which closes the ends; the first two share one z and make a flat stern.
  for (Vec2 station :
       {Vec2(0, -0.5f), Vec2(0.8f, -0.5f), Vec2(1, -0.3f), Vec2(1, 0.2f), Vec2(0.65f, 0.38f), Vec2(0, 0.5f)}) {
    auto& row = rows.emplace_back();
    for (Vec2 point : {Vec2(-0.38f, -0.2f), Vec2(-0.44f, 0.25f), Vec2(-0.5f, 1), Vec2(0.5f, 1), Vec2(0.44f, 0.25f),
                       Vec2(0.38f, -0.2f)}) {
      // The lower a point, the closer it moves to the middle: at deck height the hull has its full
      // length, at the waterline 92% of it, so bow and stern lean outwards.
      row.push_back(size * Vec3(point.x * station.x, point.y, station.y * (0.92f + 0.08f * point.y)));
    }
  }
  // Six points make five strakes: 0 and 4 lie lowest and get the boot colour, 1 and 3 are the
  // sides, and 2 is the deck. Adding a point to the section shifts these numbers.
  mesh.Grid(
      rows, [&](int, int strake) { return Surface{strake == 2  ? deck
                                                  : strake % 4 ? sides
                                                               : boot}; }, Facets::Flat);
}

}  // namespace

Scenery ContainerStack(int abreast, int highest, RandomStream& random) {
  Scenery stack;
  for (int pile = 0; pile < abreast; ++pile) {
    // Centres the row on the origin: three piles stand at -2.6, 0 and 2.6.
    const float x = (float(pile) - float(abreast - 1) / 2) * kContainer.x;
    const int height = random.Range(1, highest + 1);
    for (int level = 0; level < height; ++level) {
      const Color livery = Color::Hex(random.Pick(kLiveries));
      const Vec3 foot{x, float(level) * kContainer.y, 0};
      // A tenth narrower than its place, so that a slit shows between neighbours.
      Block(stack.body, foot, kContainer - kRight * 0.1f, {livery});
      // Only the outer faces of the row get ribs. A single pile is both first and last and gets
      // them on both sides.
      if (pile == 0) Ribs(stack.detail, foot, -1, livery);
      if (pile == abreast - 1) Ribs(stack.detail, foot, 1, livery);
    }
  }
  // One volume of average height stands for all the piles, whatever heights were drawn: with at
  // most 3 levels it is 2 containers, or 5.2, high.
  stack.Occupy({}, kContainer * Vec3(abreast, (1 + highest) / 2.f, 1));
  return stack;
}

Scenery QuayCrane(Color paint) {
  constexpr float kGirder = 30;
  const Surface steel{paint};
  Scenery crane;
  for (float x : {-9.f, 9.f}) {
    for (float z : {-8.f, 8.f}) {
      Beam(crane.body, {x, 0, z}, {x, kGirder, z}, 1.4f, steel);
      Block(crane.body, {x, 0, z}, {4, 1.6f, 1.8f}, kDarkSteel);
      // Only the feet of the legs are solid, up to 12 and so below the crossbeams at 13. Between
      // them a lane 14 wide stays open along z.
      crane.MakeSolid({x, 0, z}, {4, 12, 1.8f});
      crane.CastShadow({x, 0, z}, {1.3f, kGirder, 1.3f});
    }
    for (float y : {13.f, kGirder}) Beam(crane.body, {x, y, -8}, {x, y, 8}, 1.2f, steel);
    Beam(crane.body, {x, 13, -8}, {x, kGirder, 8}, 0.7f, steel, 3);
    Beam(crane.body, {x, kGirder, 8}, {0, 47, 5}, 0.9f, steel, 3);
  }
  for (float z : {-8.f, 8.f}) Beam(crane.body, {-9, kGirder, z}, {9, kGirder, z}, 1.5f, steel);
  // The boom reaches from -20 to 64, with its top at 31.5, where the housing behind stands on it.
  crane.body.Box({0, kGirder + 0.5f, 22}, {4, 2, 84}, kWhitePaint);
  for (float z : {-19.f, 34.f, 60.f}) Beam(crane.body, {0, 47, 5}, {0, kGirder + 1, z}, 0.35f, steel, 3);
  crane.body.Box({0, kGirder + 4, -11}, {8, 5, 12}, steel);
  for (float x : {-1.6f, 1.6f}) Beam(crane.body, {x, kGirder, 36}, {x * 2, 21, 36}, 0.15f, kDarkSteel, 3);
  // Width and length change places, so the load hangs across the boom. Its top is at 21, where the
  // cables end.
  crane.body.Box({0, 19.7f, 36}, {kContainer.z, kContainer.y, kContainer.x}, Matte(kLiveries[2]));
  return crane;
}

Scenery Warehouse(Vec3 size, Color cladding, std::string_view name) {
  Scenery shed;
  Block(shed.body, {}, size, {cladding});
  // This plinth stands out by 0.1, which is why the doors below are set 0.2 in front of the wall.
  Block(shed.detail, {}, {size.x + 0.2f, 1.2f, size.z + 0.2f}, kConcrete);
  Roof(shed.body, kUp * size.y, {size.x + 1, 4, size.z + 1}, 0, Matte(0x9AA3AD), {cladding.Shaded(0.9f)});
  // Front and gable are each built once, facing -z from the origin, and then put in place on both
  // sides by turning them. The doors are 7 wide at any size and overlap if the shed is narrower
  // than about 22.
  Scenery front;
  for (float x : {-0.32f, 0.f, 0.32f}) {
    Panel(front.body, {x * size.x, 2.8f, -0.2f}, {7, 5.6f}, Matte(0xD9DCE0));
    for (float y = 0.8f; y < 5.5f; y += 0.9f) Panel(front.detail, {x * size.x, y, -0.25f}, {7, 0.12f}, kDarkConcrete);
  }
  // The name fills half the height between the doors and the eaves, so the shed has to be higher
  // than 5.6. At 9, it is centred at 7.3 and 1.7 high.
  Write(front, name, {0, (size.y + 5.6f) / 2, -0.05f}, {size.x * 0.7f, (size.y - 5.6f) * 0.5f}, kWhitePaint);
  shed.Put(front, {{0, 0, -size.z / 2}});
  shed.Put(front, {{0, 0, size.z / 2}, 180});
  Scenery gable;
  for (float x : {-0.3f, 0.f, 0.3f})
    Panel(gable.detail, {x * size.z, size.y * 0.65f, -0.06f}, {size.z * 0.22f, 2}, Matte(0xA9CBE0));
  for (float side : {-1.f, 1.f}) shed.Put(gable, {{side * size.x / 2, 0, 0}, -side * 90});
  shed.Occupy({}, size);
  return shed;
}

Scenery StorageTank() {
  constexpr float kRadius = 9, kHeight = 13;
  Scenery tank;
  Turned(tank.body, {}, {{kRadius, 0}, {kRadius, 9}}, 12, Matte(0xE6E8EA));
  // The three parts meet at the same radius and height, so the stripe leaves no gap.
  Turned(tank.body, {}, {{kRadius, 9}, {kRadius, 10.5f}}, 12, Matte(0xD0452F));
  Turned(tank.body, {}, {{kRadius, 10.5f}, {kRadius, kHeight}, {0, kHeight + 1.5f}}, 12, Matte(0xE6E8EA));
  // The height stops at the rim and leaves out the shallow cone of the roof.
  tank.OccupyRound({}, kRadius, kHeight);
  return tank;
}

Scenery Lighthouse() {
  constexpr int kBands = 5;
  constexpr float kHeight = 30;
  constexpr Surface kRed = Matte(0xD5382C);
  Scenery tower;
  Turned(tower.body, {}, {{6.5f, 0}, {6.5f, 2}, {0, 2}}, 12, kConcrete);
  // Radius and height at the lower edge of a band: from 4.6 on top of the plinth to 2.7 at the
  // gallery. Each band ends on the ring where the next begins; band 1 starts at radius 4.22 and
  // height 7.6.
  const auto ring = [](int band) { return Lerp(Vec2(4.6f, 2), Vec2(2.7f, kHeight), float(band) / kBands); };
  for (int band = 0; band < kBands; ++band)
    Turned(tower.body, {}, {ring(band), ring(band + 1)}, 12, band % 2 ? kRed : kWhitePaint);
  Turned(tower.body, kUp * kHeight, {{2.7f, -1}, {4, 0}, {4, 0.9f}, {0, 0.9f}}, 12, kDarkSteel);
  Turned(tower.body, kUp * kHeight, {{2, 0.9f}, {2, 4}}, 8, Glowing(0xFFE9A8, 1.5f));
  Turned(tower.body, kUp * (kHeight + 4), {{0, 0}, {2.7f, 0}, {0, 2.6f}}, 8, kRed);
  // The plinth's radius is used all the way up, wider than the tower itself.
  tower.OccupyRound({}, 6.5f, kHeight);
  return tower;
}

Scenery SailingBoat(Color stripe) {
  Scenery boat;
  Hull(boat.body, {3.8f, 1.5f, 13}, kWhitePaint.color, stripe, Color::Hex(0xC9A06A));
  Block(boat.detail, {0, 1.5f, -1}, {2.2f, 0.9f, 4.5f}, kWhitePaint);
  Beam(boat.body, {0, 1.5f, 1.4f}, {0, 16, 1.4f}, 0.2f, kSteel, 3);
  for (const auto& [clew, cloth] :
       {std::pair(Vec3(0.9f, 3, -5), kWhitePaint), std::pair(Vec3(0, 2, 6.2f), Surface{stripe})}) {
    // Both sails share the mast as an edge and differ in the third corner, one astern and one near
    // the bow. Each is drawn in both directions, as cloth is seen from either side.
    const Vec3 tack{0, 3, 1.4f}, head{0, 15.5f, 1.4f};
    boat.body.Triangle(tack, head, clew, Glowing(cloth.color, 0.25f));
    boat.body.Triangle(tack, clew, head, Glowing(cloth.color, 0.25f));
  }
  return boat;
}

Scenery CargoShip(Color hull, RandomStream& random) {
  constexpr float kDeck = 9;
  Scenery ship;
  Hull(ship.body, {22, kDeck, 130}, hull, Color::Hex(0xA83228), Color::Hex(0x7A5A4A));
  // Six rows from -31 to 34, with a gap of 1 between containers 12 long. They are 15.6 wide, and
  // the tapering deck still has about 17 at z = 40, where the last row ends.
  for (float z = -31; z < 40; z += 13) ship.Put(ContainerStack(6, 3, random).Distant(), {{0, kDeck, z}});
  Block(ship.body, {0, kDeck, -48}, {17, 14, 12}, kWhitePaint);
  for (float y : {4.f, 7.5f, 11.5f}) ship.body.Box({0, kDeck + y, -48}, {17.3f, 1, 12.3f}, Matte(0x38506E));
  ship.body.Box({0, kDeck + 14, -47}, {23, 0.6f, 8}, kWhitePaint);
  Turned(ship.body, {0, kDeck + 14, -52}, {{2.4f, 0}, {2, 6}, {0, 6}}, 6, Matte(0xE8A623));
  return ship;
}

Scenery Ramp(float height, float top) {
  constexpr float kHalfWidth = 5;
  // Lengths grow with the height, so ramps of any height are equally steep but for the fixed 0.8
  // before the top. The height is also a divisor below and has to be above zero; under about 0.33
  // the points of the profile would no longer be in order.
  const float run = height * 6.5f, skirt = height * 1.6f;
  // Distance along and height: it begins gently, so that no bumper digs in.
  const std::array<Vec2, 7> profile{{{-run, 0},
                                     {-run * 0.72f, height * 0.14f},
                                     {-run * 0.38f, height * 0.48f},
                                     {-0.8f, height * 0.96f},
                                     {0, height},
                                     {top, height},
                                     {top + run * 0.7f, 0}}};
  MeshBuilder::Rows rows;
  for (Vec2 point : profile) {
    // The sides spread with the height: at a height of 2 the foot is 5.3 from the middle where the
    // ramp begins and 8.5 at the top. The 0.01 keeps the driving surface off the ground at both
    // ends.
    const float spread = kHalfWidth + 0.3f + skirt * point.y / height, y = point.y + 0.01f;
    rows.push_back({{-spread, 0, point.x},
                    {-kHalfWidth, y, point.x},
                    {-kHalfWidth + 0.6f, y, point.x},
                    {kHalfWidth - 0.6f, y, point.x},
                    {kHalfWidth, y, point.x},
                    {spread, 0, point.x}});
  }
  Scenery ramp;
  ramp.body.Grid(
      rows,
      [](int row, int column) {
        // Columns 0 and 4 are the sloping sides, 1 and 3 the edge stripes and 2 the middle, which
        // is blue except for the last stretch before the top.
        if (column % 4 == 0) return Matte(0x39404E);
        return column != 2 || row == 3 ? Matte(0xFFCC02) : Matte(0x2F7FD0);
      },
      Facets::Flat);
  for (int row : {0, 1, 2}) {
    // A point on one slope of the approach: the height and z come from the profile, x is replaced
    // by the one given, and 0.03 lifts the paint off the surface. The middle of each arrow lies
    // further along than its ends, so it points along +z.
    const auto at = [&](float x, float t) {
      return Lerp(rows[row][2], rows[row + 1][2], t) * Vec3(0, 1, 1) + Vec3(x, 0.03f, 0);
    };
    ramp.detail.Quad(at(-3, 0.1f), at(-3, 0.4f), at(0, 0.9f), at(0, 0.6f), kWhitePaint);
    ramp.detail.Quad(at(0, 0.6f), at(0, 0.9f), at(3, 0.4f), at(3, 0.1f), kWhitePaint);
  }
  // The floor takes the same rows as the visible ramp, so a change to the profile reaches both.
  ramp.floor.Grid(rows, Surface{});
  return ramp;
}

}  // namespace qv::Kit
