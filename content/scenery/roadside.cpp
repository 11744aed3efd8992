/*
 * Builds roadside furniture as Scenery values, one function to a kind, by appending simple shapes
 * to the mesh layers of a fresh Scenery. What must be seen from afar goes into body, small parts
 * into detail, and roadside faces and road paint into ground. Board, DownArrow, Truss and Chequers
 * are pieces that the signs and gantries share. The faces of signs look to -z, with their posts
 * and backing behind them at greater z. Nothing is kept between calls, so a result can be put down
 * any number of times with Scenery::Put.
 */
#include "content/scenery/roadside.h"

#include "content/scenery/lettering.h"
#include "content/scenery/shapes.h"

namespace qv::Kit {
namespace {

constexpr float kLitEvery = 6.25f;  // metres between the vertices of long things, for the lamps to be baked into
constexpr float kGantryLeg = 10;    // |x|
constexpr float kSignGlow = 0.45f;  // signs throw light back, by day and by night
constexpr Surface kSignWhite = Glowing(0xF4F6FA, 0.7f);

// Gives at least 1, so that callers can divide by the result however short the length. With a step
// of 6.25, 50 m makes 8 steps, while 2 m rounds to 0 and is raised to 1.
int StepsOf(float length, float step) { return std::max(1, RoundToInt(length / step)); }

// A white frame 0.12 m wide around a coloured field, made as one grid of 4 by 4 vertices: of its
// nine cells only the middle one takes `color`. A size of 5.2 by 1.7 leaves a field of 4.96 by
// 1.46. Both sides must exceed 0.24, or the inner edges would change places.
void Board(Scenery& sign, Vec3 centre, Vec2 size, Color color) {
  sign.body.Box(centre + kForward * 0.14f, {size, 0.16f}, kDarkSteel);
  const Vec2 inner = size - 0.24f;
  MeshBuilder::Rows rows;
  for (float x : {-size.x, -inner.x, inner.x, size.x}) {
    auto& row = rows.emplace_back();
    for (float y : {size.y, inner.y, -inner.y, -size.y}) row.push_back(centre + Vec3(x, y, 0) / 2.f);
  }
  sign.body.Grid(rows,
                 [&](int row, int column) { return row == 1 && column == 1 ? Glowing(color, kSignGlow) : kSignWhite; });
}

void DownArrow(MeshBuilder& mesh, Vec3 tip) {
  mesh.Triangle(tip, tip + Vec3(-0.42f, 0.42f, 0), tip + Vec3(0.42f, 0.42f, 0), kSignWhite);
  // The shaft is 0.32 high about a middle at 0.58, so its foot lies at 0.42, just on the base of
  // the arrow's head.
  Panel(mesh, tip + kUp * 0.58f, {0.26f, 0.32f}, kSignWhite);
}

// Only the legs become solid, so the road between them stays open. The shadow is that of the span
// alone, as one box from `bottom` to `top`.
void Truss(Scenery& gantry, float bottom, float top) {
  for (float x : {-kGantryLeg, kGantryLeg}) {
    Beam(gantry.body, {x, -1, 0.5f}, {x, top + 0.2f, 0.5f}, 0.5f, kSteel);
    Block(gantry.detail, {x, -0.5f, 0.5f}, {0.9f, 1.4f, 0.9f}, kConcrete);
    gantry.MakeSolid({x, 0, 0.5f}, {0.9f, top, 0.9f});
  }
  for (float y : {bottom, top}) Beam(gantry.body, {-kGantryLeg, y, 0.5f}, {kGantryLeg, y, 0.5f}, 0.22f, kSteel);
  constexpr int kBraces = 14;
  // The braces zigzag between the chords: even nodes lie on the bottom one, odd nodes on the top
  // one, 20 / 14 = 1.43 m apart. An even number of braces makes the zigzag start and end at the
  // bottom.
  for (int brace = 0; brace < kBraces; ++brace) {
    const auto node = [&](int i) {
      return Vec3(Lerp(-kGantryLeg, kGantryLeg, float(i) / kBraces), i % 2 ? top : bottom, 0.5f);
    };
    Beam(gantry.detail, node(brace), node(brace + 1), 0.12f, kSteel, 3);
  }
  gantry.CastShadow({0, bottom, 0.5f}, {2 * kGantryLeg, top - bottom, 0.4f});
}

// `squares.x` counts squares along `rowStep` and `squares.y` along `columnStep`; the grid needs
// one more vertex than squares each way. The square at `corner` is white.
void Chequers(MeshBuilder& mesh, Vec3 corner, Vec3 rowStep, Vec3 columnStep, IVec2 squares) {
  MeshBuilder::Rows rows(squares.x + 1);
  for (int row = 0; row <= squares.x; ++row) {
    for (int column = 0; column <= squares.y; ++column)
      rows[row].push_back(corner + rowStep * float(row) + columnStep * float(column));
  }
  mesh.Grid(rows, [](int row, int column) { return (row + column) % 2 ? Matte(0x14161C) : kSignWhite; });
}

}  // namespace

Scenery GuardRail(float length) {
  Scenery rail;
  // The profile runs up the face here and down the back in the next sweep, so that the two strips
  // look opposite ways.
  Sweep(rail.ground, {{0.07f, 0.42f}, {0, 0.52f}, {0.08f, 0.63f}, {0, 0.74f}, {0.09f, 0.84f}}, length,
        StepsOf(length, 2 * kLitEvery), Matte(0xC2C8D0));
  Sweep(rail.body, {{0.09f, 0.84f}, {0.1f, 0.42f}}, length, 1, kSteel);
  const int posts = StepsOf(length, 4);
  for (int post = 0; post < posts; ++post) {
    // Posts stand in the middle of their bays, at 2, 6, ... 38 m for a length of 40, so rails laid
    // end to end keep their spacing and never double a post.
    const float z = length * (float(post) + 0.5f) / float(posts);
    Beam(rail.detail, {0.2f, -0.4f, z}, {0.2f, 0.78f, z}, 0.14f, Matte(0x7C828C), 3);
  }
  rail.CastShadow({0.05f, 0.42f, length / 2}, {0.1f, 0.42f, length});
  return rail;
}

Scenery ConcreteBarrier(float length, Color color) {
  Scenery barrier;
  Sweep(barrier.ground, {{0, 0}, {0.16f, 0.3f}, {0.22f, 0.92f}, {0.46f, 0.92f}, {0.62f, -0.3f}}, length,
        StepsOf(length, 2 * kLitEvery), {color});
  const int joints = StepsOf(length, kLitEvery);
  for (int joint = 0; joint < joints; ++joint) {
    const float z = length * (float(joint) + 0.5f) / float(joints);
    // The dark joint lies 1 cm in front of the concrete, whose face is at x = 0.16 at this height,
    // so that the two don't fight for the same depth.
    barrier.detail.Quad({0.15f, 0.3f, z + 0.07f}, {0.21f, 0.93f, z + 0.07f}, {0.21f, 0.93f, z - 0.07f},
                        {0.15f, 0.3f, z - 0.07f}, {color.Shaded(0.55f)});
    // Every second joint carries a light, beginning with the second: 50 m has 8 joints and 4
    // lights.
    if (joint % 2) Block(barrier.detail, {0.3f, 0.92f, z}, {0.12f, 0.12f, 0.06f}, Glowing(0xFFA726, 1.5f));
  }
  barrier.CastShadow({0.34f, 0, length / 2}, {0.24f, 0.92f, length});
  return barrier;
}

Scenery Fence(float length) {
  Scenery fence;
  for (float y : {0.55f, 1.05f}) Beam(fence.body, {0, y, 0}, {0, y, length}, 0.11f, kTimber, 3);
  const int posts = StepsOf(length, 4);
  // Unlike the guard rail this has a post at both ends, hence `<=`: 40 m makes 10 bays and 11
  // posts.
  for (int post = 0; post <= posts; ++post) {
    const float z = length * float(post) / float(posts);
    Beam(fence.detail, {0, -0.6f, z}, {0, 1.3f, z}, 0.16f, kTimber, 3);
  }
  fence.MakeSolid({0, 0, length / 2}, {0.3f, 1.3f, length});
  return fence;
}

Scenery NoiseWall(float length, Color panels) {
  constexpr float kHeight = 4.2f;
  Scenery wall;
  const int bays = StepsOf(length, kLitEvery);
  // Bays are stretched or squeezed to fill the length exactly: 45 m makes 7 bays of 6.43 m.
  const float bay = length / float(bays);
  for (int i = 0; i < bays; ++i) {
    const float z = bay * float(i);
    // The shades repeat every four bays: 1.15, 0.88, 1, 0.88.
    const Surface panel{panels.Shaded(i % 4 == 0 ? 1.15f : i % 2 ? 0.88f : 1)};
    wall.body.Quad({0, -0.3f, z + bay}, {0, kHeight, z + bay}, {0, kHeight, z}, {0, -0.3f, z}, panel);
    // Each bay brings the post at its start only, so the far end has none and a wall that follows
    // on supplies it.
    Beam(wall.detail, {0, 0, z}, {0, kHeight + 0.2f, z}, 0.3f, kDarkSteel, 3);
  }
  Sweep(wall.body, {{0, kHeight}, {0.15f, kHeight}, {0.15f, -0.3f}}, length, 1, kDarkConcrete);
  wall.CastShadow({0, 0, length / 2}, {0.1f, kHeight, length});
  return wall;
}

Scenery StreetLamp(Color light) {
  constexpr Vec3 kHead{-3.6f, 10.1f, 0};
  constexpr Surface kPole = Matte(0x7F8692);
  Scenery lamp;
  lamp.detail.Tube({{0, -1, 0}, {0, 8.7f, 0}, {-0.6f, 9.7f, 0}, kHead}, 0.11f, 4, kPole);
  Beam(lamp.detail, {0, -1, 0}, {0, 1.5f, 0}, 0.32f, kDarkSteel);
  lamp.detail.Box(kHead, {1.2f, 0.16f, 0.42f}, kPole);
  lamp.detail.Box(kHead - kUp * 0.12f, {0.9f, 0.1f, 0.32f}, Glowing(light, 3));
  // Two three-sided beams trace the pole and arm, to take the place of the tube beyond the reach
  // of the detail.
  Beam(lamp.standIn, {}, {0, 9.6f, 0}, 0.2f, kPole, 3);
  Beam(lamp.standIn, {0, 9.6f, 0}, kHead, 0.2f, kPole, 3);
  // The light hangs at 9.8 m, just below the glowing panel. With a range of 14.5 m it reaches the
  // ground up to about 10.7 m from the point beneath it.
  lamp.lamps.push_back({kHead - kUp * 0.3f, light, 11, 14.5f, 1.5f, true});
  // Pole only: neither the solid nor the shadow takes in the arm over the road.
  lamp.MakeSolid({}, {0.35f, 9, 0.35f});
  lamp.CastShadow({}, {0.2f, 9.7f, 0.2f});
  return lamp;
}

Scenery Lantern() {
  constexpr Surface kIron = Matte(0x2C3438);
  Scenery lantern;
  Beam(lantern.detail, -kUp, kUp * 4.f, 0.15f, kIron);
  // The glass glows by its surface alone; no Lamp is added, so it throws no light on its
  // surroundings. It ends 0.55 above its foot, where the cap begins.
  Turned(lantern.detail, kUp * 4.f, {{0.14f, 0}, {0.3f, 0.55f}}, 4, Glowing(0xFFE9BF, 1));
  Turned(lantern.detail, kUp * 4.55f, {{0.4f, 0}, {0, 0.35f}}, 4, kIron);
  lantern.MakeSolid({}, {0.25f, 4, 0.25f});
  lantern.CastShadow({}, {0.15f, 4.8f, 0.15f});
  return lantern;
}

Scenery MarkerPost(Color reflector) {
  Scenery post;
  Beam(post.detail, -kUp * 0.4f, kUp * 1.3f, 0.14f, kWhitePaint, 3);
  // The reflector is in body and the post in detail, so the reflector still shows at distances
  // where the post is gone.
  Panel(post.body, {0, 1.12f, -0.1f}, {0.15f, 0.26f}, Glowing(reflector, 3));
  return post;
}

Scenery SpeedSign(std::string_view limit) {
  constexpr Vec3 kMiddle{0, 3.1f, -0.1f};
  Scenery sign;
  Beam(sign.body, -kUp, kUp * 3.4f, 0.12f, kSteel, 3);
  // The disc is turned lying flat around the y axis, then stood up to look to -z. The back's
  // profile runs outwards and those of the front run inwards, which makes them look opposite ways.
  // A lathe to each colour keeps the edges between them sharp.
  MeshBuilder disc;
  disc.Lathe({{0, -0.02f}, {0.8f, 0}}, 12, kDarkSteel);
  disc.Lathe({{0.8f, 0}, {0.62f, 0}}, 12, Glowing(0xE02E2E, kSignGlow));
  disc.Lathe({{0.62f, 0}, {0, 0}}, 12, kSignWhite);
  sign.body.Append(disc, Placement(kMiddle, Euler(-90, 0, 0)));
  Write(sign, limit, kMiddle, {0.95f, 0.55f}, Matte(0x14161C));
  return sign;
}

Scenery PlaceSign(std::string_view place, Color board) {
  Scenery sign;
  for (float x : {-1.7f, 1.7f}) Beam(sign.body, {x, -1.5f, 0.3f}, {x, 4, 0.3f}, 0.16f, kSteel, 3);
  Board(sign, {0, 3.4f, 0}, {5.2f, 1.7f}, board);
  Write(sign, place, {0, 3.4f, 0}, {4.4f, 0.7f}, kSignWhite);
  // One box takes in both posts, so nothing can pass between them.
  sign.MakeSolid({0, 0, 0.3f}, {3.6f, 4, 0.3f});
  return sign;
}

Scenery Billboard(std::string_view headline, std::string_view tagline, Color paper, Color ink) {
  constexpr Vec3 kMiddle{0, 10, 0};
  Scenery billboard;
  Beam(billboard.body, {0, -2, 0.7f}, {0, 10, 0.7f}, 0.8f, kDarkSteel, 6);
  Board(billboard, kMiddle, {13, 5.2f}, paper);
  billboard.body.Box(kMiddle + Vec3(0, -2.8f, -0.3f), {13, 0.15f, 1}, kDarkSteel);
  Write(billboard, headline, kMiddle + kUp * 0.6f, {11, 1.9f}, Glowing(ink, 1.2f));
  Write(billboard, tagline, kMiddle - kUp * 1.4f, {10, 0.7f}, kSignWhite);
  // Only the post is solid; the board's lower edge is at 7.4 m.
  billboard.MakeSolid({0, 0, 0.7f}, {0.9f, 8, 0.9f});
  billboard.CastShadow(kMiddle - kUp * 2.6f, {13, 5.2f, 0.3f});
  return billboard;
}

Scenery SignGantry(std::string_view left, std::string_view right, Color boards) {
  Scenery gantry;
  Truss(gantry, 7.2f, 8.5f);
  for (const auto& [x, place] : {std::pair(-3.6f, left), std::pair(3.6f, right)}) {
    Board(gantry, {x, 8, 0}, {6.4f, 2.8f}, boards);
    Write(gantry, place, {x, 8.5f, 0}, {5.5f, 0.8f}, kSignWhite);
    // This puts arrows at x = -5.4, -1.8, 1.8 and 5.4, one to a lane, slightly in front of the
    // boards.
    for (float lane : {-1.8f, 1.8f}) DownArrow(gantry.detail, {x + lane, 6.9f, -0.06f});
  }
  return gantry;
}

Scenery ChequeredGantry(std::string_view word) {
  constexpr float kSquare = 0.7f;
  constexpr Surface kGold = Glowing(0xFFCC02, 1.2f);
  // One side is built once and put down twice, half a turn apart, so the word reads properly from
  // both directions.
  Scenery face;
  Panel(face.body, {0, 8.1f, -0.45f}, {9.8f, 2.8f}, Matte(0x151A24));
  Write(face, word, {0, 8.1f, -0.45f}, {8.6f, 1.7f}, kGold);
  // Eight squares of 0.7 m run from -10.5 to -4.9, where the middle panel begins, and from 4.9 to
  // 10.5. The columns below end at 6.7 m, where these start, so a change to kSquare must be
  // carried through all these numbers.
  for (float from : {-10.5f, 4.9f}) Chequers(face.body, {from, 6.7f, -0.45f}, kUp * kSquare, kRight * kSquare, {4, 8});
  for (float from : {-10.5f, 9.1f})
    Chequers(face.body, {from, -0.3f, -0.45f}, kUp * kSquare, kRight * kSquare, {10, 2});

  Scenery gantry;
  for (float yaw : {0.f, 180.f}) gantry.Put(face, {.yaw = yaw});
  gantry.body.Box({0, 8.1f, 0}, {21, 2.8f, 0.7f}, kDarkSteel);
  for (float y : {6.6f, 9.6f}) gantry.body.Box({0, y, 0}, {21.2f, 0.2f, 1}, kGold);
  for (float x : {-9.8f, 9.8f}) {
    Block(gantry.body, {x, -0.3f, 0}, {1.4f, 7, 0.7f}, kDarkSteel);
    gantry.MakeSolid({x, -1, 0}, {1.4f, 8, 0.9f});
  }
  // The line on the road is 16.8 m wide and 2.8 m deep, and lifted 3 cm to stay clear of the
  // surface.
  Chequers(gantry.ground, {-8.4f, 0.03f, -1.4f}, kForward * kSquare, kRight * kSquare, {4, 24});
  return gantry;
}

Scenery RoadBlock(std::string_view words) {
  constexpr int kStripes = 24;
  constexpr float kStripe = 0.7f;
  Scenery block;
  for (float y : {0.45f, 1.15f}) {
    for (int stripe = 0; stripe < kStripes; ++stripe) {
      const Surface paint = stripe % 2 ? kSignWhite : Glowing(0xE5392F, kSignGlow);
      // Subtracting 11.5 centres the 24 stripes: their middles run from -8.05 to 8.05.
      block.body.Box({(float(stripe) - (kStripes - 1) / 2.f) * kStripe, y, 0}, {kStripe, 0.4f, 0.08f}, paint);
    }
  }
  for (float x : {-8.f, -2.6f, 2.6f, 8.f}) {
    // The inner posts rise to 3 m to carry the board; the outer ones stop at 1.6 m and get a
    // warning light.
    Beam(block.body, {x, 0, 0.3f}, {x, std::abs(x) < 3 ? 3.f : 1.6f, 0.3f}, 0.14f, kDarkSteel);
    Block(block.body, {x, 0, 0.3f}, {0.5f, 0.15f, 1}, kDarkSteel);
    if (std::abs(x) > 3) Lump(block.body, {x, 1.7f, 0.3f}, Vec3(0.18f), 6, Glowing(0xFFB020, 3), 0);
  }
  Board(block, {0, 2.5f, 0}, {6.4f, 1.4f}, Color::Hex(0xD8362B));
  Write(block, words, {0, 2.5f, 0}, {5.6f, 0.7f}, kSignWhite);
  // The solid is far larger than what is seen, 24 m wide and 8 m high, and reaches from the face
  // at z = 0 back to z = 4.
  block.MakeSolid({0, 0, 2}, {24, 8, 4});
  return block;
}

}  // namespace qv::Kit
