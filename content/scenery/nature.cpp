/*
 * Grows plants and rocks from hand-placed vertices, turned profiles and noise. Where there is a
 * seed, the same one gives the same shape, as it starts the builder's own random stream or feeds
 * the noise. Several trees pair a fine `detail` with a coarse `standIn`, and a few points stand
 * for a crown as its shadow caster. Angles go through Around in whole turns, so 0.25 is a quarter.
 */
#include "content/scenery/nature.h"

#include "content/scenery/shapes.h"
#include "engine/core/random.h"

namespace qv::Kit {
namespace {

constexpr float kRootDepth = 1.5f;  // so that nothing floats on a slope
constexpr Surface kBark = Matte(0x5A4030);
constexpr std::array kStrata{0xC98A55u, 0xB8683Eu, 0xA9532Fu, 0xD2915Cu, 0xB45A34u, 0xC4764Au, 0xD9A066u};

Vec3 Around(float turns) { return {std::cos(2 * kPi * turns), 0, std::sin(2 * kPi * turns)}; }

// One tier of branches: dark where it leaves the shade of the tier above, light at its ragged tips.
void Tier(MeshBuilder& mesh, float bottom, float top, float radius, int sides, float twist, Color needles) {
  const auto apex = uint32_t(mesh.vertices.size());
  mesh.vertices.push_back({kUp * top, kUp, {}, {needles.Shaded(0.62f)}});
  for (int side = 0; side < sides; ++side) {
    const Vec3 out = Around(twist + float(side) / float(sides));
    // Every other corner is pulled in by a fifth, lifted and darkened to make ragged tips: with a
    // radius of 3.7 m it sits at 2.96 m and 0.48 m higher. Rings of five sides or fewer stay
    // plain.
    const float notch = sides > 5 && side % 2 ? 1 : 0;
    mesh.vertices.push_back({out * radius * (1 - 0.2f * notch) + kUp * (bottom + 0.13f * radius * notch),
                             glm::normalize(out + kUp * 0.6f),
                             {},
                             {needles.Shaded(1.1f - 0.22f * notch)}});
    mesh.indices.insert(mesh.indices.end(), {apex, apex + 1 + (side + 1) % sides, apex + 1 + side});
  }
}

void Trunk(Scenery& tree, float height, float thickness, const Surface& bark = kBark) {
  Beam(tree.detail, -kUp * kRootDepth, kUp * height, thickness, bark, 5);
  tree.MakeSolid(-kUp * kRootDepth, {thickness, height + kRootDepth, thickness});
}

Scenery Evergreen(int seed, float crownFrom, float height, float radius, int tiers, Color needles) {
  RandomStream random(seed);
  Scenery tree;
  Trunk(tree, crownFrom + 2, 0.25f + height * 0.02f);
  if (crownFrom > 4) Beam(tree.standIn, -kUp * kRootDepth, kUp * (crownFrom + 2), 0.8f, kBark, 3);
  // Tiers are up to 2.1 steps tall but one step apart, so each covers the foot of the next. For
  // the conifer a step is 12.2 / 4.7 = 2.6 m, and the last tier, from 9.6 m, would end at 15 m
  // without the limit to `height`.
  const float step = (height - crownFrom) / (float(tiers) + 0.7f);
  for (int tier = 0; tier < tiers; ++tier) {
    const float bottom = crownFrom + step * float(tier), top = std::min(bottom + step * 2.1f, height);
    const float reach = radius * (1 - 0.85f * float(tier) / float(tiers)) * random.Range(0.92f, 1.08f);
    Tier(tree.detail, bottom, top, reach, 8, random.Value(), needles);
    // An eighth of a turn is half the way between two of four corners, so the corners of each tier
    // fall between those of the one below.
    Tier(tree.standIn, bottom, top, reach, 4, 0.125f * float(tier), needles.Shaded(0.9f));
  }
  // A cone in six points: the tip, then five round the foot of the crown.
  std::vector<Vec3>& caster = tree.shadowCasters.emplace_back(1, kUp * height);
  for (float turns : {0.f, 0.2f, 0.4f, 0.6f, 0.8f}) caster.push_back(Around(turns) * radius * 0.85f + kUp * crownFrom);
  return tree;
}

void CastRoundShadow(Scenery& thing, Vec3 centre, float radius) {
  std::vector<Vec3>& caster = thing.shadowCasters.emplace_back();
  for (int i = 0; i < 7; ++i) caster.push_back(centre + Around(float(i) / 7) * radius);
}

}  // namespace

Scenery Conifer(int seed) { return Evergreen(seed, 1.8f, 14, 3.7f, 4, Color::Hex(0x37774A)); }

Scenery TallPine(int seed) { return Evergreen(seed, 8, 26, 4.4f, 5, Color::Hex(0x2F6A4C)); }

Scenery Broadleaf(int seed, Color leaves) {
  RandomStream random(seed);
  Scenery tree;
  Trunk(tree, 4, 0.4f);
  Lump(tree.detail, {0, 5.6f, 0}, {2.6f, 2.4f, 2.6f}, 7, {leaves}, float(seed));
  const float turns = random.Value();
  for (float side : {0.f, 0.45f}) {
    Lump(tree.detail, Around(turns + side) * 1.7f + kUp * random.Range(3.9f, 4.8f), {1.8f, 1.5f, 1.8f}, 5,
         {leaves.Shaded(0.88f)}, float(seed) + side);
  }
  Turned(tree.standIn, {}, {{0, 2.4f}, {3, 4.2f}, {2.2f, 6.8f}, {0, 8}}, 5, {leaves.Shaded(0.9f)});
  Beam(tree.standIn, -kUp * kRootDepth, kUp * 3.f, 0.45f, kBark, 3);
  CastRoundShadow(tree, kUp * 4.f, 2.9f);
  return tree;
}

Scenery Cypress() {
  Scenery tree;
  Turned(tree.body, {}, {{0.5f, -kRootDepth}, {1.15f, 2.2f}, {0.9f, 6}, {0, 10}}, 5, Matte(0x35653C));
  Shade(tree.body, [](Vec3 at) { return 0.75f + 0.04f * at.y; });
  tree.MakeSolid(-kUp, {1.4f, 8, 1.4f});
  tree.shadowCasters.push_back({{-1, 1, 0}, {0, 1, 1}, {1, 1, 0}, {0, 1, -1}, {0.7f, 6, 0}, {-0.7f, 6, 0}, {0, 10, 0}});
  return tree;
}

Scenery Palm(int seed) {
  RandomStream random(seed);
  Scenery tree;
  const Vec3 crown{random.Range(0.4f, 1.1f), 8.5f, 0};
  tree.body.Tube({-kUp, crown * Vec3(0.25f, 0.55f, 0), crown}, 0.24f, 4, Matte(0x8C7154));
  constexpr int kFronds = 8;
  for (int frond = 0; frond < kFronds; ++frond) {
    // The jitter is at most half a slot, so fronds stay at least half a slot apart and keep their
    // order.
    const Vec3 out = Around((float(frond) + random.Value() * 0.5f) / kFronds), side = glm::cross(kUp, out) * 0.6f;
    const float lift = frond % 2 ? 1.1f : 0.3f;
    const Vec3 bend = crown + out * 1.9f + kUp * lift, tip = crown + out * 3.9f + kUp * (1.3f * lift - 1.7f);
    const Surface leaf{Color::Hex(0x4E9A45).Shaded(random.Range(0.8f, 1.1f))};
    const auto first = uint32_t(tree.body.vertices.size());
    for (Vec3 corner : {crown, bend - side, tip, bend + side}) tree.body.vertices.push_back({corner, kUp, {}, leaf});
    // Two triangles folded across the bend, then the same two wound the other way, so that a frond
    // shows from both sides.
    for (uint32_t corner : {0, 1, 3, 1, 2, 3, 0, 3, 1, 1, 3, 2}) tree.body.indices.push_back(first + corner);
  }
  tree.MakeSolid({}, {0.5f, 5, 0.5f});
  CastRoundShadow(tree, crown * 0.7f, 2.4f);
  return tree;
}

Scenery Cactus(int seed) {
  constexpr Surface kSkin = Matte(0x55904F);
  RandomStream random(seed);
  Scenery cactus;
  Turned(cactus.body, {}, {{0.42f, -1}, {0.45f, 5.5f}, {0, 6}}, 5, kSkin);
  for (float side : {-1.f, 1.f}) {
    // The arms rise at least 1.5 m, past the elbow at 0.6, and their tips reach 3.2 + 2.2 + 0.3 =
    // 5.7 m at most, under the stem's 6 m.
    const float from = random.Range(1.8f, 3.2f), to = from + random.Range(1.5f, 2.2f);
    cactus.detail.Tube(
        {{0, from, 0}, {side * 1.05f, from + 0.1f, 0}, {side * 1.35f, from + 0.6f, 0}, {side * 1.35f, to, 0}}, 0.3f, 4,
        kSkin);
    Turned(cactus.detail, {side * 1.35f, to, 0}, {{0.3f, 0}, {0, 0.3f}}, 4, kSkin);
    Beam(cactus.standIn, {side * 1.25f, from, 0}, {side * 1.35f, to, 0}, 0.5f, kSkin, 3);
  }
  cactus.CastShadow({}, {0.7f, 5.8f, 0.7f});
  return cactus;
}

Scenery Bush(int seed, Color leaves) {
  Scenery bush;
  Lump(bush.detail, {0, 0.35f, 0}, {0.95f, 0.85f, 0.95f}, 7, {leaves}, float(seed));
  Turned(bush.detail, {0.9f, 0, 0.3f}, {{0.7f, -0.3f}, {0.55f, 0.45f}, {0, 0.7f}}, 5, {leaves.Shaded(0.9f)},
         Facets::Flat);
  return bush;
}

Scenery Tuft(Color blades) {
  Scenery tuft;
  for (uint32_t blade = 0; blade < 5; ++blade) {
    const Vec3 out = Around(float(blade) / 5), side = glm::cross(kUp, out) * 0.16f;
    tuft.detail.vertices.insert(tuft.detail.vertices.end(), {{-side, kUp, {}, {blades.Shaded(0.7f)}},
                                                             {out * 0.5f + kUp * 0.8f, kUp, {}, {blades}},
                                                             {side, kUp, {}, {blades.Shaded(0.7f)}}});
    // Counting from 3 * `blade` works because `detail` is empty at the start.
    for (uint32_t corner : {0, 1, 2, 0, 2, 1}) tuft.detail.indices.push_back(3 * blade + corner);
  }
  return tuft;
}

Scenery Boulder(int seed, Color stone) {
  Scenery boulder;
  Lump(boulder.body, {0, 0.35f, 0}, {1.4f, 1.15f, 1.1f}, 5 + 2 * (seed % 2), {stone}, float(seed) * 3.1f);
  boulder.MakeSolid(-kUp, {1.9f, 2.3f, 1.5f});
  return boulder;
}

Scenery Mesa(int seed, float radius, float height) {
  constexpr int kSides = 11;
  // Each level is a share of the radius and one of the height, from a foot buried 0.12 of the
  // height deep to the centre of the top. Eight levels make seven bands, one for each colour of
  // `kStrata`; another level needs another colour.
  constexpr std::array<Vec2, 8> kProfile{{{1.75f, -0.12f},
                                          {1.25f, 0.2f},
                                          {1.02f, 0.42f},
                                          {0.98f, 0.64f},
                                          {0.92f, 0.7f},
                                          {0.92f, 0.93f},
                                          {0.84f, 1},
                                          {0, 1}}};
  MeshBuilder::Rows rows;
  for (Vec2 level : kProfile) {
    auto& ring = rows.emplace_back();
    for (int side = 0; side <= kSides; ++side) {
      // The last point wraps to side 0, so it repeats the first exactly and the ring closes
      // without a crack.
      const float along = float(side % kSides);
      const float bulge = 0.27f * Noise(along, float(seed) * 5) + 0.07f * Noise(along, level.y * 9 + float(seed));
      ring.push_back(Around(along / kSides) * (radius * level.x * (1 + bulge)) + kUp * (height * level.y));
    }
  }
  Scenery mesa;
  mesa.body.Grid(
      rows, [](int row, int) { return Matte(kStrata[row]); }, Facets::Flat);
  return mesa;
}

Scenery RockArch() {
  constexpr int kSteps = 12, kSides = 6;
  MeshBuilder::Rows rows(kSteps + 1);
  for (int step = 0; step <= kSteps; ++step) {
    // From -9 to 189 degrees, so the centre line ends about 3 m below the ground at both feet.
    const float angle = kPi * (1.1f * float(step) / kSteps - 0.05f);
    const Vec3 out{std::cos(angle), std::sin(angle), 0};
    // The fourth power keeps the span slim, 3.2 m at the top, and thickens it to about 8.4 m only
    // towards the feet.
    const float girth = 3.2f + 5.5f * out.x * out.x * out.x * out.x;
    for (int side = 0; side <= kSides; ++side) {
      const Vec3 round = Around(float(side % kSides) / kSides);
      const float rough = 1 + 0.38f * Noise(float(step), float(side % kSides));
      rows[step].push_back(out * Vec3(23, 19, 0) + (out * round.x + kForward * round.z * 1.4f) * (girth * rough));
    }
  }
  Scenery arch;
  // Bands are 4 m high by the corner's own height: 18 m gives index 4, the fifth colour. Clamping
  // at zero keeps buried corners from a negative index.
  arch.body.Grid(
      rows,
      [&](int row, int side) { return Matte(kStrata[size_t(std::max(rows[row][side].y, 0.f) / 4) % kStrata.size()]); },
      Facets::Flat);
  arch.CastShadow({0, 16, 0}, {50, 3, 7});
  return arch;
}

}  // namespace qv::Kit
