/*
 * Assembles set pieces, from a mansion to a flag, out of simple shapes such as blocks, roofs and
 * turned profiles. Each builder fills a Scenery and returns it by value: main shapes go in `body`,
 * finer ones in `detail`, some with a plain `standIn` for them, and many also mark the space they
 * occupy. Larger pieces take in smaller ones through Put, as the mansion does with its portico and
 * the tyre island with its flag. Feet often reach below zero so that uneven ground leaves no gap.
 */
#include "content/scenery/landmarks.h"

#include "content/scenery/facades.h"
#include "content/scenery/lettering.h"
#include "content/scenery/shapes.h"

namespace qv::Kit {
namespace {

constexpr Surface kLimestone = Matte(0xF3E8D2);
constexpr Surface kSlate = Matte(0x56657E);
constexpr Surface kCopper = Matte(0x58A896);
constexpr Surface kKerbRed = Matte(0xDD3B30);

void Column(MeshBuilder& mesh, Vec3 foot, float radius, float height) {
  Turned(mesh, foot, {{radius * 1.35f, 0}, {radius, 0.5f}, {radius * 0.85f, height - 0.5f}, {radius * 1.35f, height}},
         7, kWhitePaint);
}

void Dome(MeshBuilder& mesh, Vec3 foot, float radius) {
  std::vector<Vec2> profile{{0, 0}, {1.08f, 0}, {0.92f, 0.45f}, {0.55f, 0.85f}, {0.08f, 1.05f}, {0, 1.6f}};
  for (Vec2& point : profile) point *= radius;
  Turned(mesh, foot, profile, 10, kCopper);
}

// Everything stacks up from `foot`: 1.2 m of plinth, then the walls, then the eaves and a roof of
// height `rise`. `size` is that of the walls alone, so plinth, eaves and roof stick out beyond it.
void Wing(Scenery& house, Vec3 foot, Vec3 size, float rise) {
  constexpr float kPlinth = 1.2f;
  Block(house.body, foot - kUp, {size.x + 0.6f, kPlinth + 1, size.z + 0.6f}, kConcrete);
  Walls(house, foot + kUp * kPlinth, size, Facade::Shutters, Color::Hex(0xFFEBC8), 0);
  const Vec3 eaves = foot + kUp * (kPlinth + size.y);
  house.body.Box(eaves + kUp * 0.35f, {size.x + 1.2f, 0.7f, size.z + 1.2f}, kWhitePaint);
  Roof(house.body, eaves + kUp * 0.7f, {size.x + 0.6f, rise, size.z + 0.6f}, std::min(size.x, size.z) * 0.45f, kSlate,
       kSlate);
  for (float x : {-0.3f, 0.3f}) Block(house.body, eaves + kRight * size.x * x, {1.3f, rise + 2, 2}, kLimestone);
  house.Occupy(foot - kUp, size + Vec3(0.6f, kPlinth + 1, 0.6f));
}

Scenery Portico() {
  constexpr float kHeight = 11.5f, kPodium = 1.2f;
  Scenery portico;
  Block(portico.body, -kUp, {21, kPodium + 1, 7}, kLimestone);
  for (float x = -9; x <= 9; x += 3.6f) Column(portico.body, {x, kPodium, -2.4f}, 0.6f, kHeight - kPodium);
  portico.body.Box({0, kHeight + 0.6f, 0}, {21, 1.2f, 7}, kWhitePaint);
  MeshBuilder pediment;
  Roof(pediment, {}, {12, 4.2f, 22}, 0, kSlate, kLimestone);
  // The quarter turn puts the 22 m side across the front. The 12 m side then runs from z = -3.6 to
  // 8.4, well past the podium's back at 3.5, so that the roof reaches into the house behind.
  portico.body.Append(pediment, Placement({0, kHeight + 1.2f, 2.4f}, Euler(0, 90, 0)));
  Panel(portico.body, {0, kPodium + 2.4f, 3.3f}, {3.2f, 4.8f}, Matte(0x5A2E22));
  portico.Occupy(-kUp, {21, kHeight, 7});
  return portico;
}

}  // namespace

Scenery Mansion() {
  Scenery house;
  Wing(house, {}, {32, 4 * kStorey, 22}, 6);
  for (float side : {-1.f, 1.f}) {
    Wing(house, {side * 24, 0, 1}, {16, 3 * kStorey, 16}, 4);
    Wing(house, {side * 39, 0, -4}, {16, 3 * kStorey, 29}, 6.5f);
  }
  house.Put(Portico(), {{0, 0, -14.5f}});
  // The drum starts at 18 m, inside the main roof, whose top is at 1.2 + 13.6 + 0.7 + 6 = 21.5 m,
  // so no gap shows where it comes through the slopes.
  Turned(house.body, kUp * 18.f, {{4.6f, 0}, {4.6f, 6}}, 10, kLimestone, Facets::Flat);
  Dome(house.body, kUp * 24.f, 4.9f);
  return house;
}

Scenery ClockTower() {
  constexpr float kWidth = 7, kHeight = 30;
  Scenery tower, side;
  Block(tower.body, {}, {kWidth, kHeight, kWidth}, Matte(0xE3B98A));
  for (float y : {0.f, 12.f, 21.f, kHeight})
    tower.body.Box(kUp * (y + 0.4f), {kWidth + 0.8f, 0.8f, kWidth + 0.8f}, kLimestone);
  Roof(tower.body, kUp * (kHeight + 0.8f), {kWidth + 0.6f, 9, kWidth + 0.6f}, kWidth / 2 + 0.3f, kCopper, kCopper);
  const Vec3 dial{0, 25.8f, -kWidth / 2 - 0.1f};
  MeshBuilder face;
  face.Lathe({{2.5f, 0}, {0, 0}}, 14, Glowing(0xFFFBEE, 0.3f));
  side.body.Append(face, Placement(dial, Euler(-90, 0, 0)));
  for (Vec3 hand : {Vec3(1.7f, 1.1f, -0.1f), Vec3(-1.1f, 0.8f, -0.1f)})
    Beam(side.body, dial, dial + hand, 0.25f, kDarkSteel, 3);
  for (float y : {7.f, 16.5f}) Panel(side.body, {0, y, dial.z}, {1.4f, 4}, Matte(0x4A5670));
  // What one face shows is built once, on the -z side, and put on the tower four times by quarter
  // turns.
  for (float yaw : {0.f, 90.f, 180.f, 270.f}) tower.Put(side, {.yaw = yaw});
  tower.Occupy({}, {kWidth + 0.8f, kHeight, kWidth + 0.8f});
  return tower;
}

Scenery Fountain() {
  constexpr float kRadius = 7;
  constexpr Surface kSpray = Glowing(0xC4E8F7, 0.35f);
  Scenery fountain;
  Turned(fountain.body, {}, {{kRadius, -0.2f}, {kRadius, 1}, {kRadius - 0.6f, 1}, {kRadius - 0.6f, 0.7f}}, 16,
         kLimestone);
  // The water is 0.1 m wider than the basin's inner wall and 0.05 m above that wall's lower edge,
  // so no gap shows at the rim.
  Turned(fountain.water, kUp * 0.75f, {{kRadius - 0.5f, 0}, {0, 0}}, 16, Matte(0x55C0E0));
  Turned(fountain.body, {}, {{1.3f, 0.7f}, {0.6f, 2.2f}, {3, 3.2f}, {0.4f, 3.1f}, {0.35f, 4.4f}, {1.5f, 5}, {0, 5}}, 10,
         kLimestone);
  Turned(fountain.body, kUp * 5.f, {{0.12f, 0}, {0.4f, 1.7f}, {0, 2.1f}}, 5, kSpray);
  for (float yaw = 0; yaw < 360; yaw += 45) {
    const Quat turn = Euler(0, yaw, 0);
    fountain.detail.Tube({turn * Vec3(2.9f, 3.2f, 0), turn * Vec3(3.7f, 3.1f, 0), turn * Vec3(4.4f, 2.2f, 0),
                          turn * Vec3(4.8f, 0.7f, 0)},
                         0.1f, 3, kSpray);
  }
  fountain.OccupyRound({}, kRadius, 1.6f);
  return fountain;
}

Scenery Gazebo() {
  Scenery gazebo;
  Turned(gazebo.body, {}, {{5, -2}, {5, 0.9f}, {0, 0.9f}}, 8, kLimestone, Facets::Flat);
  // Columns stand on the floor at 0.9 m and are 4.6 m high, which gives the dome its 5.5 m; change
  // these together.
  for (float yaw = 0; yaw < 360; yaw += 60) Column(gazebo.body, Euler(0, yaw, 0) * Vec3(3.8f, 0.9f, 0), 0.32f, 4.6f);
  Dome(gazebo.body, kUp * 5.5f, 4.4f);
  gazebo.OccupyRound(-kUp * 2.f, 5, 7);
  return gazebo;
}

Scenery MarketStall(Color canopy) {
  constexpr int kStripes = 6;
  Scenery stall;
  Block(stall.body, {}, {4.4f, 1, 2.6f}, Matte(0xA9784C));
  for (float x : {-1.4f, 0.f, 1.4f})
    Lump(stall.detail, {x, 1, 0}, {0.6f, 0.35f, 1}, 5, Matte(x == 0 ? 0x8DBE3C : 0xF08A24), x);
  for (float x : {-2.1f, 2.1f}) Beam(stall.detail, {x, 0, 0}, {x, 3.2f, 0}, 0.12f, kTimber, 3);
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const Surface cloth = stripe % 2 ? kWhitePaint : Surface{canopy};
    Roof(stall.detail, {(float(stripe) - 2.5f) * 0.8f, 2.5f, 0}, {0.8f, 0.9f, 3.6f}, 0, cloth, cloth);
  }
  Roof(stall.standIn, kUp * 2.5f, {4.8f, 0.9f, 3.6f}, 0, {Lerp(canopy, kWhite, 0.5f)}, {canopy});
  stall.Occupy({}, {4.4f, 3, 2.6f});
  return stall;
}

Scenery Hedge(Vec3 size) {
  Scenery hedge;
  Block(hedge.body, {}, size * Vec3(1, 0.75f, 1), Matte(0x3D7A3A));
  const bool alongX = size.x > size.z;
  MeshBuilder crown;
  Roof(crown, {}, {std::max(size.x, size.z), size.y * 0.25f, std::min(size.x, size.z)}, 0.5f, Matte(0x4C8F42),
       Matte(0x3D7A3A));
  // Roof got the longer side as its x, so a hedge along z needs a quarter turn.
  hedge.body.Append(crown, Placement(kUp * size.y * 0.75f, Euler(0, alongX ? 0 : 90, 0)));
  hedge.Occupy({}, size);
  return hedge;
}

Scenery FlowerBed(Color petals, RandomStream& random) {
  constexpr Vec2 kSize{12, 7};
  Scenery bed;
  Patch(bed.body, kUp * 0.02f, kSize, Matte(0x3F7A3C));
  for (float x = 0.7f; x < kSize.x; x += 1.3f) {
    for (float z = 0.7f; z < kSize.y; z += 1.4f) {
      // Each flower takes two draws from the caller's stream, so another count or order changes
      // whatever is built from it next.
      const Vec3 place{x - kSize.x / 2 + random.Range(-0.2f, 0.2f), 0, z - kSize.y / 2};
      Turned(bed.detail, place, {{0.55f, 0}, {0, 0.45f}}, 4, {Lerp(petals, kWhite, random.Value() * 0.5f)});
    }
  }
  Patch(bed.standIn, kUp * 0.2f, kSize - 1.f, {petals});
  return bed;
}

Scenery TyreIsland() {
  constexpr int kKerbStones = 20;
  MeshBuilder::Rows rows(2);
  // One column more than there are stones: the last repeats the first and closes the ring. An even
  // count keeps red and white alternating across the join.
  for (int stone = 0; stone <= kKerbStones; ++stone) {
    const Vec3 out = Euler(0, -360.f * float(stone) / kKerbStones, 0) * kRight;
    rows[0].push_back(out * 5.2f + kUp * 0.03f);
    rows[1].push_back(out * 3.8f + kUp * 0.03f);
  }
  Scenery island;
  island.body.Grid(rows, [](int, int stone) { return stone % 2 ? kKerbRed : kWhitePaint; });
  Turned(island.body, kUp * 0.03f, {{3.8f, 0}, {0, 0}}, kKerbStones, Matte(0x6BA548));
  for (int pile = 0; pile < 8; ++pile) {
    // Piles on a circle of 1.45 m are 1.11 m apart, less than a tyre's 1.16 m, so neighbours
    // touch.
    const Vec3 foot = Euler(0, 45.f * float(pile), 0) * kRight * 1.45f;
    for (int tyre = 0; tyre < 3; ++tyre) {
      const Surface rubber = tyre != 1 ? Matte(0x2B2D33) : pile % 2 ? kKerbRed : kWhitePaint;
      Turned(island.detail, foot + kUp * (0.4f * float(tyre)), {{0.46f, 0}, {0.58f, 0.2f}, {0.46f, 0.4f}}, 6, rubber);
    }
    Turned(island.detail, foot + kUp * 1.2f, {{0.46f, 0}, {0, -0.15f}}, 6, Matte(0x1A1B20));
  }
  Turned(island.standIn, {}, {{2, 0}, {2, 1.2f}, {0, 1.2f}}, 6, Matte(0x55383A));
  island.OccupyRound({}, 2, 1.3f);
  island.Put(Flag(Color::Hex(0xFFCC02)));
  return island;
}

Scenery Grandstand(std::string_view banner, RandomStream& random) {
  constexpr float kWidth = 40;
  constexpr std::array kShirts{0xE0442Fu, 0x2F7FD0u, 0xFFCC02u, 0xF4F6FAu, 0x3DAA6Cu, 0x30343Fu};
  constexpr std::array kFaces{0xF0C4A0u, 0xC68E62u, 0x8A5A3Cu};
  Scenery stand;
  for (float row = 0; row < 5; ++row) {
    const Vec3 seat{0, 1.6f + 0.8f * row, 1.5f * row - 3};
    Block(stand.body, {0, -0.2f, seat.z}, {kWidth, seat.y + 0.2f, 1.5f}, row == 0 ? Matte(0x232A38) : kConcrete);
    for (float x = 1 - kWidth / 2; x < kWidth / 2; x += random.Range(0.9f, 2.6f)) {
      Beam(stand.detail, seat + kRight * x, seat + Vec3(x, 0.9f, 0), 0.55f, Matte(random.Pick(kShirts)), 3);
      Beam(stand.detail, seat + Vec3(x, 0.9f, 0), seat + Vec3(x, 1.25f, 0), 0.28f, Matte(random.Pick(kFaces)), 3);
    }
  }
  for (float x : {-0.48f, 0.f, 0.48f})
    Beam(stand.body, {x * kWidth, 0, 3.4f}, {x * kWidth, 8.6f, 3.4f}, 0.4f, kWhitePaint);
  stand.body.Box({0, 8.6f, 0}, {kWidth + 1, 0.25f, 9}, kWhitePaint);
  stand.body.Box({0, 9.2f, -4.5f}, {kWidth + 1, 2.2f, 0.2f}, Glowing(kKerbRed.color, 0.3f));
  // The text lies on the board's front face at z = -4.6; Write itself lifts the letters 0.04 m off
  // it.
  Write(stand, banner, {0, 9.2f, -4.6f}, {kWidth - 4, 1.4f}, Glowing(0xFFFFFF, 0.6f));
  stand.Occupy({}, {kWidth, 8, 7.5f});
  return stand;
}

Scenery Flag(Color cloth) {
  Scenery flag;
  Beam(flag.body, -kUp, kUp * 7.f, 0.13f, kWhitePaint, 3);
  const Vec3 top{0, 7, 0}, bottom{0, 5.4f, 0}, tip{2.8f, 6, 0.6f};
  flag.body.Triangle(bottom, top, tip, Glowing(cloth, 0.3f));
  // The same triangle wound the other way, so the cloth shows from both sides.
  flag.body.Triangle(bottom, tip, top, Glowing(cloth, 0.3f));
  flag.MakeSolid({}, {0.2f, 5, 0.2f});
  return flag;
}

Scenery StoneWall(Vec3 from, Vec3 to, float height) {
  // The ends must differ in plan, or there is no direction to normalise. Crossing with kUp drops
  // any rise between them, so the wall's thickness stays level on a slope.
  const Vec3 half = glm::normalize(glm::cross(kUp, to - from)) * 0.4f;
  MeshBuilder::Rows rows;
  for (Vec3 end : {from, to}) {
    rows.push_back({end - half - kUp * 4.f, end - half + kUp * (height - 0.2f), end - half + kUp * height,
                    end + half + kUp * height, end + half + kUp * (height - 0.2f), end + half - kUp * 4.f});
  }
  Scenery wall;
  // Of the five strips across the profile, 0 and 4 are the two faces and take the darker stone;
  // the 0.2 m edges and the top form the coping.
  wall.body.Grid(
      rows, [](int, int course) { return course % 4 ? kLimestone : Matte(0xC2B196); }, Facets::Flat);
  // Only `from` gets a pillar, so walls laid end to end have one at each joint.
  Block(wall.detail, from - kUp * 4.f, {1.1f, height + 4.35f, 1.1f}, kLimestone);
  return wall;
}

}  // namespace qv::Kit
