/*
 * Builds a square bay by modelling a wall and a row of furniture at +z and turning them by quarter
 * turns about the car. Walls and floor are merged into one unlit shell whose light is painted on
 * its vertices, while the furniture of each side is a mesh of its own under one shared material. A
 * single random stream runs through the four sides in order, so an extra draw in one piece changes
 * the pieces built after it.
 */
#include "content/scenes/garage/room_kit.h"
#include "content/scenes/garage/rooms.h"
#include "engine/core/random.h"

namespace qv {
namespace {

using namespace RoomKit;

constexpr float kHalf = 11;  // m from the car to each wall
constexpr float kHeight = 8;
constexpr float kTile = 1.1f;

constexpr Color kYellow = Color::Hex(0xE8B80A);
constexpr Surface kSteel{Color::Hex(0x9AA3B0)};
constexpr Surface kIron{Color::Hex(0x2A2F39)};
constexpr Surface kRubber{Color::Hex(0x1D1F24)};
constexpr Surface kWood{Color::Hex(0xB98A55)};
constexpr Surface kRed{Color::Hex(0xC62B32)};
constexpr Surface kBlue{Color::Hex(0x2563B8)};
constexpr Surface kAmber{kYellow};
constexpr Surface kTube{.color = Color::Hex(0xDCE8FF), .glow = 0.8f};
constexpr std::array kStock{kRed, kBlue, kAmber, kSteel, kWood};

// ---- Furniture. Each piece has its back to z = 0 and faces -z.

MeshBuilder ToolChest(const Surface& enamel) {
  MeshBuilder chest;
  chest.Box({0, 0.62f, -0.35f}, {1.3f, 1, 0.6f}, enamel);
  chest.Box({0, 1.14f, -0.35f}, {1.36f, 0.04f, 0.66f}, kRubber);
  // The body's front lies at z = -0.35 - 0.3 = -0.65. The handles stand out from it, from y = 0.3
  // to 1.02, each with a dark seam 5 cm above.
  for (int i = 0; i < 5; ++i) {
    const float y = 0.3f + 0.18f * float(i);
    chest.Box({0, y, -0.67f}, {1.1f, 0.03f, 0.04f}, kSteel);
    chest.Box({0, y + 0.05f, -0.65f}, {1.24f, 0.012f, 0.01f}, kIron);
  }
  for (float x : {-0.52f, 0.52f}) chest.Box({x, 0.06f, -0.55f}, {0.06f, 0.12f, 0.12f}, kRubber);
  return chest;
}

MeshBuilder Bench(RandomStream& random) {
  MeshBuilder bench;
  bench.Box({0, 0.92f, -0.42f}, {3, 0.07f, 0.8f}, kWood);
  for (float x : {-1.1f, 1.1f}) {
    bench.Box({x, 0.45f, -0.4f}, {0.7f, 0.88f, 0.68f}, kIron);
    for (float y : {0.3f, 0.52f, 0.74f}) bench.Box({x, y, -0.75f}, {0.45f, 0.025f, 0.03f}, kSteel);
  }
  bench.Box({0, 1.65f, -0.04f}, {3, 1.1f, 0.04f}, {Color::Hex(0x56627A)});
  bench.Box({0, 2.24f, -0.15f}, {3, 0.07f, 0.3f}, kIron);
  bench.Box({0, 2.19f, -0.2f}, {2.7f, 0.03f, 0.1f}, kTube);
  for (int i = 0; i < 8; ++i) {  // spanners by size, then hammers and drivers
    // The spanners hang from a common line at y = 2, so each centre is half a length below it.
    // Lengths run from 0.25 to 0.565.
    const float x = -1.35f + 0.15f * float(i), length = 0.25f + 0.045f * float(i);
    bench.Box({x, 2 - length / 2, -0.08f}, {0.035f, length, 0.02f}, kSteel);
    bench.Box({x, 2, -0.08f}, {0.08f, 0.07f, 0.02f}, kSteel);
  }
  for (int i = 0; i < 5; ++i) {
    const float x = 0.2f + 0.27f * float(i);
    // Each bench takes five picks from the stream, one for each handle. The head below depends on
    // i: even tools get a wide one, odd tools a thin shaft.
    bench.Box({x, 1.6f, -0.08f}, {0.05f, 0.3f, 0.03f}, random.Pick(kStock));
    bench.Box({x, 1.85f, -0.08f}, i % 2 ? Vec3(0.02f, 0.25f, 0.02f) : Vec3(0.19f, 0.08f, 0.04f), kSteel);
    bench.Box({x, 1.72f, -0.07f}, {0.02f, 0.25f, 0.02f}, kSteel);
  }
  bench.Box({-0.9f, 1.07f, -0.45f}, {0.55f, 0.24f, 0.26f}, kRed);
  bench.Box({1.15f, 1.05f, -0.65f}, {0.16f, 0.2f, 0.34f}, kBlue);
  return bench;
}

// Lying on y = 0.
MeshBuilder Tyre() {
  MeshBuilder tyre;
  // Points are radius and height: the tyre is 0.34 in radius and 0.24 tall. TyreStacks and
  // WheelRack space their tyres by these two numbers, so change them together.
  tyre.Lathe({{0.2f, 0.03f}, {0.29f, 0}, {0.34f, 0.05f}, {0.34f, 0.19f}, {0.29f, 0.24f}, {0.2f, 0.21f}}, 14, kRubber);
  tyre.Lathe({{0.2f, 0.21f}, {0.17f, 0.16f}, {0, 0.19f}}, 14, kSteel);
  return tyre;
}

MeshBuilder TyreStacks() {
  MeshBuilder stacks;
  for (const auto& [x, count] : {std::pair{-0.38f, 5}, {0.38f, 3}}) {
    for (int i = 0; i < count; ++i)
      stacks.Append(Tyre(), Placement({x + 0.03f * float(i % 2), 0.24f * float(i), -0.5f}));
  }
  return stacks;
}

MeshBuilder Rack() {
  MeshBuilder rack;
  for (float x : {-1.4f, 1.4f}) {
    for (float z : {-0.1f, -0.7f}) rack.Box({x, 1.3f, z}, {0.07f, 2.6f, 0.07f}, kBlue);
  }
  for (float y : {0.15f, 0.95f, 1.75f}) rack.Box({0, y, -0.4f}, {2.8f, 0.07f, 0.66f}, {Color::Hex(0xD9731E)});
  return rack;
}

MeshBuilder WheelRack() {
  MeshBuilder rack = Rack();
  // A shelf's top is at 0.15 + 0.035 = 0.185, and a tyre stood on its tread reaches 0.34 below its
  // centre, so 0.53 rests it just above the shelf. The 0.68 between centres is one full diameter.
  for (float y : {0.53f, 1.33f, 2.13f}) {
    for (float x : {-1.02f, -0.34f, 0.34f, 1.02f}) rack.Append(Tyre(), Placement({x, y, -0.4f}, Euler(-90, 0, 0)));
  }
  return rack;
}

MeshBuilder Drum(const Surface& enamel) {
  MeshBuilder drum;
  drum.Lathe({{0.29f, 0}, {0.29f, 0.9f}, {0, 0.88f}}, 12, enamel);
  for (float y : {0.28f, 0.6f, 0.88f}) drum.Lathe({{0.305f, y}, {0.305f, y + 0.03f}}, 12, kIron);
  return drum;
}

MeshBuilder PartsRack(RandomStream& random) {
  MeshBuilder rack = Rack();
  for (float y : {0.19f, 0.99f, 1.79f}) {
    // Gives five places, from -1.08 to 1.08. The limit lies well past the last one, so rounding in
    // the repeated sum cannot drop it.
    for (float x = -1.08f; x < 1.2f; x += 0.54f) {
      // Drawn before the choice between drum and carton, so a drum uses up these two numbers as
      // well. The largest carton, 0.48 wide and 0.55 tall, still fits the 0.54 spacing and the 0.8
      // between shelves.
      const Vec3 size{random.Range(0.3f, 0.48f), random.Range(0.22f, 0.55f), 0.45f};
      if (random.Chance(0.3f)) {
        rack.Append(Drum(random.Pick(kStock)), Placement({x, y, -0.5f}, {}, Vec3(0.5f)));
      } else {
        rack.Box({x, y + size.y / 2, -0.42f}, size, kWood);
        rack.Box({x, y + size.y / 2, -0.65f}, {size.x / 2, 0.09f, 0.01f}, {kWhite});
      }
    }
  }
  return rack;
}

MeshBuilder Drums() {
  MeshBuilder drums;
  drums.Append(Drum(kBlue), Placement({-0.33f, 0, -0.4f}));
  drums.Append(Drum(kAmber), Placement({0.33f, 0, -0.55f}));
  return drums;
}

MeshBuilder RollerDoor() {
  MeshBuilder door;
  // Slats are 0.225 high at a pitch of 0.25, which leaves a dark groove of 2.5 cm between them.
  for (int i = 0; i < 14; ++i) {
    door.Box({0, 0.125f + 0.25f * float(i), -0.06f}, {4.6f, 0.225f, 0.08f}, {Color::Hex(0x66707F)});
  }
  // Even i is the left post and odd i the right, so each pair shares a band. Ten bands of 0.35 end
  // at 3.5, where the lintel begins.
  for (int i = 0; i < 20; ++i) {
    const int band = i / 2;
    door.Box({i % 2 ? 2.42f : -2.42f, 0.175f + 0.35f * float(band), -0.12f}, {0.24f, 0.35f, 0.24f},
             band % 2 ? kIron : kAmber);
  }
  door.Box({0, 3.7f, -0.2f}, {5.1f, 0.4f, 0.4f}, kIron);
  return door;
}

// Along the wall at +z. Every other wall has a door in its middle.
MeshBuilder Furniture(bool withDoor, RandomStream& random) {
  MeshBuilder row;
  // Pieces are modelled with their backs at z = 0, so moving them by kHalf sets them against the
  // wall. Only x is left to choose, and the pieces must not overlap along it.
  const auto put = [&](const MeshBuilder& piece, float x) { row.Append(piece, Placement({x, 0, kHalf})); };
  // Bench and PartsRack are the pieces that draw from the stream. Swapping their order on a wall
  // without a door would change the look of both, and of the sides that follow.
  put(withDoor ? RollerDoor() : Bench(random), 0);
  if (!withDoor) put(ToolChest(kRed), -2.4f);
  put(withDoor ? ToolChest(kBlue) : Drums(), withDoor ? -3.5f : 2.5f);
  put(TyreStacks(), 3.9f);
  put(WheelRack(), -6);
  put(withDoor ? Bench(random) : PartsRack(random), 6.4f);
  put(withDoor ? Drums() : ToolChest(kRed), -8.6f);
  put(withDoor ? ToolChest(kRed) : TyreStacks(), 9);
  row.Box({0, 1.5f * kHeight / 3, kHalf - 0.1f}, {2 * kHalf, 0.12f, 0.12f}, kIron);
  // One post, at the +x end, is enough: the four quarter turns put one in each corner.
  row.Box({kHalf - 0.2f, kHeight / 2, kHalf - 0.2f}, {0.5f, kHeight, 0.5f}, kIron);
  return row;
}

// ---- The shell

// Pools of light, and darkness above them where the screens have their titles.
MeshBuilder Wall() {
  const auto lit = [](Color color) {
    return [=](Vec3 at) {
      // The pools vary between 0.6 and 1 and repeat about every 6.2 m, which the 22 columns of one
      // metre can follow. The second factor is full up to 0.8 m, half at 2.5 m and gone from 4.2 m
      // up.
      const float pools = 0.8f + 0.2f * std::cos(at.x * 1.02f);
      return Lerp(Color::Hex(0x0E1118), color, pools * SmoothStep(4.2f, 0.8f, at.y));
    };
  };
  MeshBuilder wall = Sheet({-kHalf, 0}, {kHalf, 1.2f}, kHalf, {22, 1}, lit(Color::Hex(0x232A38)));
  wall.Append(Sheet({-kHalf, 1.2f}, {kHalf, 1.3f}, kHalf, {22, 1}, lit(kYellow.Shaded(0.8f))));
  wall.Append(Sheet({-kHalf, 1.3f}, {kHalf, kHeight}, kHalf, {22, 8}, lit(Color::Hex(0x485368))));
  return wall;
}

// Drawn as a sheet, with y for z, and then laid down.
MeshBuilder Floor() {
  const auto lit = [](Color color) {
    // The paint runs before the sheet is laid down, so at.y is still the floor's z here.
    // Brightness falls from full within 2 m of the car to 0.36 at 10 m.
    return [=](Vec3 at) { return color.Shaded(Lerp(1.f, 0.36f, SmoothStep(2, 10, std::hypot(at.x, at.y * 0.85f)))); };
  };
  MeshBuilder floor;
  // 22 / 1.1 = 20 tiles a side, rounded because 1.1 has no exact float. kTile has to divide the
  // width of the room, or the tiles will not meet the walls.
  const int tiles = RoundToInt(2 * kHalf / kTile);
  for (int i = 0; i < tiles * tiles; ++i) {
    const IVec2 cell{i % tiles, i / tiles};
    const Vec2 corner = Vec2(cell) * kTile - kHalf;
    // A sheet faces -z, which becomes up once it is laid down, so z = 0.004 puts the tiles 4 mm
    // below the markings at 0. On one plane the two would flicker.
    floor.Append(
        Sheet(corner, corner + kTile, 0.004f, {1, 1}, lit(Color::Hex((cell.x + cell.y) % 2 ? 0x596170 : 0x525A68))));
  }
  MeshBuilder markings = Sheet({2.14f, -3.3f}, {2.26f, 3.3f}, 0, {1, 4}, lit(kYellow));
  // Each arm is 0.12 wide from its start, so 3.18 ends flush with the long line at 3.3.
  for (float end : {-3.3f, 3.18f}) markings.Append(Sheet({1.2f, end}, {2.14f, end + 0.12f}, 0, {1, 1}, lit(kYellow)));
  markings.MirrorX();
  floor.Append(markings);

  MeshBuilder laid;
  laid.Append(floor, Placement({}, Euler(90, 0, 0)));
  return laid;
}

}  // namespace

// These values do not reach the shell, which is unlit: its brightness is set by the paints in Wall
// and Floor.
Atmosphere ServiceBayLight() {
  return {.zenith = Color::Hex(0xC4CCDC),
          .horizon = Color::Hex(0x3C4556),
          .ground = Color::Hex(0x5A616E),
          .towardsSun = {-0.2f, 0.95f, -0.1f},
          .sunColor = kWhite,
          .sunIntensity = 0.8f,
          .ambientIntensity = 1.35f,
          .fogDensity = 0,
          .studioLights = 1};
}

Object& AddServiceBay(Scene& scene) {
  Object& room = scene.Add("Service Bay");
  // The fixed seed gives the bay the same furniture on each visit.
  RandomStream random(4);
  MeshBuilder shell = Floor();
  const auto matte = std::make_shared<Material>(Material{"Furniture"});
  for (int side = 0; side < 4; ++side) {
    const Quat turn = Euler(0, 90 * float(side), 0);
    // Sides 0 and 2 have doors, so the doors face each other, and so do the two benches in the
    // middle of the other walls.
    const bool withDoor = side % 2 == 0;
    shell.Append(Wall(), Placement({}, turn));
    room.AddChild("Furniture", {}, turn).Add<MeshRenderer>(Furniture(withDoor, random).Build(), matte);
  }
  AddUnlit(room, "Shell", shell);
  return room;
}

}  // namespace qv
