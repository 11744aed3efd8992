/*
 * Builds bridges, towers and poles as Scenery values, each in its own space and returned complete.
 * Main shapes go to `body`, most thin parts to `detail`, and what turns goes to `movingParts` as a
 * separate mesh; lamps, solids and shadow casters are recorded beside them. Overpass and Railway
 * start from Viaduct, the two long bridges from BridgeDeck, and the four lattice towers from
 * Lattice. Heights are measured from y = 0, and many feet reach below it so that uneven ground
 * leaves no gap.
 */
#include "content/scenery/structures.h"

#include "content/scenery/shapes.h"

namespace qv::Kit {
namespace {

// The height at which decks over the road begin; piers, lamps, parapets and rails are all placed
// from it, so changing it moves them together.
constexpr float kHeadroom = 6.8f;
constexpr float kDeckEdge = 10.2f;  // |x|
constexpr Surface kBeacon = Glowing(0xFF3B30, 3);
constexpr Surface kWire = Matte(0x5C5F68);

// A square lattice that tapers from one half-width to another.
void Lattice(Scenery& tower, float height, Vec2 halfWidths, int bays, float thickness, const Surface& surface) {
  // Corners are numbered round the square and wrap at 4, so `side + 1` needs no check. Level 0
  // lies at y = -1 and level `bays` at `height`; `bays` must be at least 1, as it divides.
  const auto corner = [&](int side, int level) {
    const float share = float(level) / float(bays), half = Lerp(halfWidths.x, halfWidths.y, share);
    return Vec3(side % 4 < 2 ? half : -half, Lerp(-1.f, height, share), (side + 1) % 4 < 2 ? half : -half);
  };
  for (int side = 0; side < 4; ++side) {
    Beam(tower.body, corner(side, 0), corner(side, bays), thickness, surface, 3);
    for (int bay = 0; bay < bays; ++bay) {
      // Odd bays swap the two corners, so each brace starts where the one below it ended and a
      // zigzag climbs every face.
      Beam(tower.detail, corner(side + bay % 2, bay), corner(side + 1 - bay % 2, bay + 1), thickness * 0.6f, surface,
           3);
    }
  }
  // The solid keeps the width of the base all the way up, even where the tower tapers.
  tower.MakeSolid({}, {2 * halfWidths.x, height, 2 * halfWidths.x});
}

void Wire(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness) {
  constexpr int kSteps = 4;
  // t * (1 - t) peaks at a quarter, so the wire hangs lowest by 2.5% of its span: 2.5 for a span
  // of 100. An even kSteps puts a point exactly there.
  const float sag = glm::distance(from, to) * 0.1f;
  std::vector<Vec3> path;
  for (int step = 0; step <= kSteps; ++step) {
    const float t = float(step) / kSteps;
    path.push_back(Lerp(from, to, t) - kUp * (sag * t * (1 - t)));
  }
  mesh.Tube(path, thickness / 2, 3, kWire);
}

Scenery Viaduct(float reach, float width, Color girders) {
  Scenery viaduct;
  viaduct.body.Box({0, kHeadroom + 0.5f, 0}, {2 * reach, 1, width - 2}, {girders});
  viaduct.body.Box({0, kHeadroom + 1.25f, 0}, {2 * reach, 0.5f, width}, kConcrete);
  // Piers stand in pairs at 11.5, 35.5, 59.5 and so on while that is less than `reach`. The inner
  // faces of the first pair are at 10.75, just outside kDeckEdge. Each pier starts at -2 and ends
  // at kHeadroom, where the girders begin.
  for (float x = 11.5f; x < reach; x += 24) {
    for (float side : {-x, x}) Block(viaduct.body, {side, -2, 0}, {1.5f, kHeadroom + 2, width * 0.55f}, kConcrete);
  }
  for (float x : {-4.f, 4.f}) {
    viaduct.detail.Box({x, kHeadroom - 0.05f, 0}, {0.4f, 0.1f, 2}, Glowing(0xFFD9A0));
    viaduct.lamps.push_back({{x, kHeadroom - 1, 0}, Color::Hex(0xFFC98A), 2, 13});
  }
  viaduct.CastShadow({0, kHeadroom, 0}, {2 * reach, 2, width});
  return viaduct;
}

void BridgeDeck(Scenery& bridge, float length) {
  // Two edge strips, with |x| < 8 left open between them and their tops just under y = 0. Points
  // go from left to right, as Sweep expects, so the left strip starts at its outer foot and the
  // right one ends there.
  Sweep(bridge.body, {{-kDeckEdge, -2}, {-kDeckEdge, -0.04f}, {-8, -0.04f}}, length, 4, kConcrete);
  Sweep(bridge.body, {{8, -0.04f}, {kDeckEdge, -0.04f}, {kDeckEdge, -2}}, length, 4, kConcrete);
}

// Built about the point where it meets the tower, so that turning the mesh turns it about the
// tower's axis.
std::shared_ptr<Mesh> CraneJib(const Surface& paint) {
  constexpr float kReach = 42;
  constexpr int kBraces = 16;
  MeshBuilder jib;
  Beam(jib, {-13, 1, 0}, {kReach, 1, 0}, 0.55f, paint);
  Beam(jib, {0, 2.8f, 0}, {kReach, 2.4f, 0}, 0.35f, paint, 3);
  for (int i = 0; i < kBraces; ++i) {
    // Even nodes lie high and odd ones low, 42 / 16 = 2.625 apart, so joining neighbours gives the
    // zigzag between the two booms.
    const auto node = [](int at) { return Vec3(kReach * float(at) / kBraces, at % 2 ? 1 : 2.6f, 0); };
    Beam(jib, node(i), node(i + 1), 0.22f, paint, 3);
  }
  Beam(jib, {}, {0, 9, 0}, 0.7f, paint);
  for (float x : {-12.f, 27.f}) Beam(jib, {0, 9, 0}, {x, 2, 0}, 0.16f, kWire, 3);
  jib.Box({-11, 0.3f, 0}, {3.6f, 2.8f, 1.6f}, kDarkConcrete);
  jib.Box({1.4f, -0.4f, 1.3f}, {2.2f, 2, 1.5f}, kWhitePaint);
  jib.Box({0, 9.3f, 0}, Vec3(0.6f), kBeacon);
  Beam(jib, {30, 1, 0}, {30, -11, 0}, 0.14f, kWire, 3);
  // The load is 0.8 high, so its top is at -11, where the cable ends.
  jib.Box({30, -11.4f, 0}, {6, 0.8f, 1}, Matte(0xB5482F));
  return jib.Build();
}

}  // namespace

Scenery Overpass(float reach, Color girders) {
  constexpr float kWidth = 13;
  Scenery overpass = Viaduct(reach, kWidth, girders);
  for (float z : {-kWidth / 2, kWidth / 2}) {
    // The parapet stands on Viaduct's deck, whose top is kHeadroom + 1.5, and ends at + 2.2, where
    // the posts begin; they carry the rail at + 2.7.
    Block(overpass.body, {0, kHeadroom + 1.5f, z}, {2 * reach, 0.7f, 0.3f}, Matte(0xD6D3CC));
    Beam(overpass.detail, {-reach, kHeadroom + 2.7f, z}, {reach, kHeadroom + 2.7f, z}, 0.12f, kDarkSteel, 3);
    // The posts cover 24 to either side whatever `reach` is; only the parapet and the rail follow
    // it.
    for (float x = -24; x <= 24; x += 3) {
      Beam(overpass.detail, {x, kHeadroom + 2.2f, z}, {x, kHeadroom + 2.7f, z}, 0.1f, kDarkSteel, 3);
    }
  }
  return overpass;
}

Scenery Railway(float reach) {
  constexpr float kRails = kHeadroom + 1.7f, kCarriage = 15;
  Scenery railway = Viaduct(reach, 6, Color::Hex(0x3F6E66));
  // Places are 15.5 apart for carriages 15 long, which leaves gaps of 0.5.
  for (float x : {-22.f, -6.5f, 9.f}) {
    railway.body.Box({x, kRails + 1.5f, -1}, {kCarriage, 3, 2.8f}, Glowing(0xDDE2EA, 0.1f));
    // Slightly larger than the carriage, so the stripe stands proud of the walls instead of
    // sharing a plane with them.
    railway.body.Box({x, kRails + 0.7f, -1}, {kCarriage + 0.1f, 0.5f, 3}, Glowing(0xE0442F, 0.3f));
    for (float window = -6; window <= 6; window += 2) {
      // The carriage front is at z = -2.4, so the windows float 0.1 before it. Panel faces -z, so
      // only that side has windows.
      Panel(railway.body, {x + window, kRails + 1.9f, -2.5f}, {1.5f, 1}, Glowing(0xFFE3A1, 1));
    }
  }
  return railway;
}

Scenery Footbridge(Color paint, float glow) {
  constexpr float kSpan = 14;
  constexpr int kSteps = 10;
  Scenery bridge;
  bridge.body.Box({0, kHeadroom + 0.2f, 0}, {2 * kSpan, 0.45f, 3}, kConcrete);
  for (float x : {-kSpan, kSpan}) Block(bridge.body, {x, -1, 0}, {3.4f, kHeadroom + 4.5f, 4}, kConcrete);
  for (float z : {-1.5f, 1.5f}) {
    std::vector<Vec3> arch;
    for (int step = 0; step <= kSteps; ++step) {
      const float t = 2 * float(step) / kSteps - 1;
      // t runs from -1 to 1, which lifts the arch from 0.3 above kHeadroom at its ends to 5.3 at
      // the crown. The ends, at |x| = 12.5, are hidden in the towers, whose inner faces are at
      // 12.3.
      arch.emplace_back(t * (kSpan - 1.5f), kHeadroom + 0.3f + 5 * (1 - t * t), z);
      // The first and last steps are skipped: there the arch is already down at the deck.
      if (step % kSteps) Beam(bridge.detail, arch.back(), {arch.back().x, kHeadroom, z}, 0.1f, kWhitePaint, 3);
    }
    bridge.body.Tube(arch, 0.28f, 4, Glowing(paint, glow));
    Beam(bridge.body, {-kSpan, kHeadroom + 1.5f, z}, {kSpan, kHeadroom + 1.5f, z}, 0.12f, Glowing(paint, glow), 3);
  }
  bridge.lamps.push_back({{0, kHeadroom, 0}, paint, 1.5f * glow, 17});
  bridge.CastShadow({0, kHeadroom, 0}, {2 * kSpan, 0.5f, 3});
  return bridge;
}

Scenery CableStayedBridge(float length, const Surface& cables) {
  constexpr float kHeight = 52;
  constexpr int kCables = 7;
  const float middle = length / 2;
  Scenery bridge;
  BridgeDeck(bridge, length);
  const Surface pylon = Glowing(0xE9E6E0, cables.glow * 0.12f);
  for (float side : {-1.f, 1.f}) {
    const Vec3 foot{side * 13.5f, -12, middle}, top{side * 1.1f, kHeight, middle};
    Beam(bridge.body, foot + kRight * side * 1.5f, top, 2.3f, pylon);
    for (int cable = 1; cable <= kCables; ++cable) {
      const float share = float(cable) / kCables;
      for (float way : {-1.f, 1.f}) {
        // Cables that land farther out also start higher on the leg. With a length of 200, the
        // first pair lands about 13.7 from the middle and the last 96, which is 4 short of each
        // end.
        Beam(bridge.body, Lerp(foot, top, 0.68f + 0.3f * share), {side * 9.7f, 0, middle + way * share * (middle - 4)},
             0.2f, cables, 3);
      }
    }
    // Four points, two at each end of the leg, outline it as one convex slab.
    bridge.shadowCasters.push_back({foot - kForward, foot + kForward, top - kForward, top + kForward});
  }
  // At y = 30 the leaning legs are about 5.9 from the middle, so the ends of this 12-wide beam
  // sink into them.
  bridge.body.Box({0, 30, middle}, {12, 1.8f, 1.8f}, pylon);
  bridge.body.Box({0, kHeight + 1, middle}, {4.6f, 4, 2.6f}, pylon);
  bridge.body.Box({0, kHeight + 3.4f, middle}, Vec3(0.8f), kBeacon);
  return bridge;
}

Scenery TiedArchBridge(float length, Color paint) {
  constexpr int kSteps = 12;
  constexpr float kRise = 19, kRib = 9.7f;
  Scenery bridge;
  BridgeDeck(bridge, length);
  const auto node = [&](int step, float x) {
    const float t = float(step) / kSteps;
    // A parabola with its crown at 18.5. The ends lie at -0.5, so the ribs run into the deck
    // instead of stopping on it.
    return Vec3(x, 4 * kRise * t * (1 - t) - 0.5f, length * t);
  };
  for (float x : {-kRib, kRib}) {
    std::vector<Vec3> rib;
    for (int step = 0; step <= kSteps; ++step) {
      rib.push_back(node(step, x));
      // Zeroing y gives the point on the deck straight below, so the hangers are upright; the two
      // ends need none.
      if (step % kSteps) Beam(bridge.body, rib.back(), rib.back() * Vec3(1, 0, 1), 0.24f, {paint.Shaded(0.85f)}, 3);
    }
    bridge.body.Tube(rib, 0.75f, 4, {paint});
    bridge.MakeSolid({x, 0, length / 2}, {1.2f, 6, length});
  }
  // Crossbars start at step 2 because the arch is only about 5.3 high at step 1, less than
  // kHeadroom, but about 10.1 at step 2.
  for (int step = 2; step <= kSteps - 2; ++step) {
    Beam(bridge.body, node(step, -kRib), node(step, kRib), 0.55f, {paint});
    // The caster is put at 0.3 of the bar's height, which keeps the shadow nearer to the bar's own
    // place along the road.
    bridge.CastShadow(node(step, 0) * Vec3(1, 0.3f, 1), {2 * kRib, 0.3f, 0.6f});
    // The braces below reach for the middle of the next crossbar, and the last bar has none after
    // it.
    if (step == kSteps - 2) break;
    for (float x : {-kRib, kRib}) Beam(bridge.body, node(step, x), node(step + 1, 0), 0.3f, {paint}, 3);
  }
  return bridge;
}

Scenery TowerCrane(float height, float heading) {
  constexpr Surface kPaint = Matte(0xF2B619);
  Scenery crane;
  // About one bay for every 4 of height, so 40 gives 10. Equal half-widths make a mast without
  // taper.
  Lattice(crane, height, {1, 1}, RoundToInt(height / 4), 0.36f, kPaint);
  crane.movingParts.push_back({CraneJib(kPaint), Scenery::MovingPart::Motion::Slew, {kUp * height, heading}});
  return crane;
}

Scenery WindTurbine() {
  constexpr float kHub = 40, kBlade = 18;
  Scenery turbine;
  Turned(turbine.body, {}, {{1.3f, -3}, {0.6f, kHub}}, 6, kWhitePaint);
  turbine.body.Box({0, kHub, 0.6f}, {1.7f, 1.7f, 4.4f}, kWhitePaint);
  MeshBuilder blade, rotor;
  blade.Lathe({{0.4f, 0}, {1.05f, 3.5f}, {0.12f, kBlade}}, 4, kWhitePaint);
  // The blades are flattened along x and set 120 degrees apart about that same axis, so the rotor
  // is a disc facing x.
  for (float angle : {0.f, 120.f, 240.f}) rotor.Append(blade, Placement({}, AngleAxis(angle, kRight), {0.3f, 1, 1}));
  Lump(rotor, {}, {1.3f, 0.9f, 0.9f}, 5, kWhitePaint, 0);
  // The quarter turn brings the rotor's axis from x to z, and -2.2 puts it clear of the housing,
  // whose front is at -1.6.
  turbine.movingParts.push_back({rotor.Build(), Scenery::MovingPart::Motion::Spin, {{0, kHub, -2.2f}, 90}});
  return turbine;
}

Scenery WaterTower() {
  Scenery tower;
  Lattice(tower, 12, {3, 2}, 3, 0.3f, kDarkSteel);
  Turned(tower.body, kUp * 12.f, {{0, -0.6f}, {3.4f, 0}, {3.4f, 4.6f}}, 10, Matte(0xC9CED4));
  // The tank starts at 12 and is 4.6 high, so the roof sits at 16.6 and overhangs it by 0.3.
  Turned(tower.body, kUp * 16.6f, {{3.7f, 0}, {0, 1.8f}}, 10, Matte(0xB5482F));
  return tower;
}

Scenery RadioMast() {
  constexpr float kHeight = 60;
  Scenery mast;
  Lattice(mast, kHeight, {2.6f, 0.3f}, 8, 0.4f, Glowing(0xD9DDE4, 0.08f));
  for (float y : {kHeight / 2, kHeight}) {
    mast.body.Box(kUp * y, Vec3(0.9f), kBeacon);
    mast.lamps.push_back({{0, y, -2}, kBeacon.color, 0, 1, 1.6f});
  }
  return mast;
}

Scenery Pylon(Vec3 next) {
  constexpr Surface kGalvanised = Matte(0x8E939B);
  Scenery pylon;
  Lattice(pylon, 30, {3.2f, 0.3f}, 6, 0.34f, kGalvanised);
  for (Vec2 arm : {Vec2(-7, 20), Vec2(7, 20), Vec2(-5, 25), Vec2(5, 25)}) {
    const Vec3 tip{arm, 0};
    // Two struts, one level and one from 2 higher up, meet at the tip of each arm.
    for (float rise : {0.f, 2.f}) Beam(pylon.body, {0, arm.y + rise, 0}, tip, 0.26f, kGalvanised, 3);
    // The far end is the same tip shifted by `next`, so it meets the next pylon only if that one
    // has the same arms and is not turned.
    Wire(pylon.detail, tip, tip + next, 0.13f);
  }
  return pylon;
}

Scenery TelegraphPole(Vec3 next) {
  Scenery pole;
  Beam(pole.body, -kUp, kUp * 8.6f, 0.26f, kTimber);
  Beam(pole.body, {-1.2f, 7.9f, 0}, {1.2f, 7.9f, 0}, 0.16f, kTimber, 3);
  // The wires start at 8, just above the crossarm's centre line at 7.9.
  for (float x : {-1.05f, 1.05f}) Wire(pole.detail, {x, 8, 0}, Vec3(x, 8, 0) + next, 0.06f);
  pole.CastShadow({}, {0.26f, 8.6f, 0.26f});
  return pole;
}

}  // namespace qv::Kit
