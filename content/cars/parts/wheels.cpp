/*
 * Builds the pieces of a wheel, mostly by turning profiles about the x axis, and registers them
 * with their materials and sprites. Tire, rim, disk and calliper are separate parts that share the
 * hub as origin and take their depths from the same constants, so they fit when placed together
 * without offsets. Tires and rims come in matching sizes, and a tire's look lies in its material
 * alone, so a style fits a tire of any size. WheelPortrait puts the registered pieces together for
 * the sprites.
 */
#include "content/cars/parts/wheels.h"

#include "content/cars/modeller/finishes.h"
#include "content/cars/modeller/shapes.h"
#include "content/cars/parts/car_part.h"
#include "engine/scene/resources.h"

namespace qv::Wheels {
namespace {

constexpr int kSides = 22;
constexpr float kFace = kWidth / 2;
constexpr float kHubRadius = 0.055f;
// Indexed by size. The tire's outer radius stays the same, so a larger rim leaves less sidewall:
// 0.105 at the first size, 0.06 at the last.
constexpr std::array<float, kRimSizes> kRimRadii{0.225f, 0.248f, 0.27f};

struct RimStyle {
  int spokes;
  float fork;   // degrees by which each of a pair of spokes leans away from the other; 0 for single spokes
  float twist;  // degrees from root to tip
  float rootWidth, tipWidth;
  float lip;   // breadth of the outer ring
  float dish;  // how far behind that ring the spokes end
};

// Style n is entry n - 1. The second, with a fork of 10, gets five pairs and so ten spokes.
constexpr std::array<RimStyle, kRimStyles> kStyles{{
    {5, 0, 0, 0.056f, 0.044f, 0.014f, 0.004f},
    {5, 10, 0, 0.026f, 0.018f, 0.012f, 0.004f},
    {15, 0, 0, 0.018f, 0.014f, 0.012f, 0.004f},
    {9, 0, 26, 0.03f, 0.05f, 0.014f, 0.004f},
    {6, 0, 0, 0.04f, 0.05f, 0.05f, 0.04f},
    {9, 29, 0, 0.013f, 0.012f, 0.03f, 0.022f},
    {3, 0, 14, 0.085f, 0.12f, 0.02f, 0.004f},
    {5, 0, -10, 0.07f, 0.22f, 0.04f, 0.006f},
}};

// A band on the sidewall.
struct TireStyle {
  float inner, outer;  // shares of the radius
  Color color;
  bool lettered;
};

constexpr Color kTread = Color::Hex(0x202124);
constexpr std::array<TireStyle, kTireStyles> kTires{{
    {0.87f, 0.9f, Color::Hex(0x2C2D31), false},
    {0.855f, 0.935f, Color::Hex(0xFFD21F), true},
    {0.88f, 0.915f, Color::Hex(0xF0262E), false},
    {0.6f, 0.92f, Color::Hex(0xF2F0E6), false},
}};

// Angle 0 is straight up and 90 is towards +z.
Vec3 OnWheel(float x, float radius, float degrees) {
  return {x, radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees))};
}

MeshBuilder Tire(int size) {
  // Slightly less than the rim's radius, so the tire reaches under the edge of the rim and no gap
  // shows between them.
  const float rim = kRimRadii[size] - 0.004f;
  MeshBuilder tire = Turned({{kRadius - 0.03f, -kFace},
                             {kRadius, 0.025f - kFace},
                             {kRadius, kFace - 0.03f},
                             {kRadius - 0.016f, kFace - 0.005f},
                             {Lerp(rim, kRadius, 0.4f), kFace + 0.003f},
                             {rim, kFace - 0.008f}},
                            kRight, kSides, kPainted);
  // Lays the texture flat on the side of the wheel, with the hub at (0.5, 0.5) and the tread at a
  // distance of 0.5. TireMaterial relies on this to turn a uv back into a share of the radius.
  for (Vertex& vertex : tire.vertices) vertex.uv = Vec2(vertex.position.z, vertex.position.y) / (2 * kRadius) + 0.5f;
  // Closes the back of the wheel. It is added after the loop, which would otherwise overwrite its
  // uvs, and is 0.002 wider than the edge it meets.
  tire.Append(Turned({{0, -kFace}, {kRadius - 0.028f, -kFace}}, kRight, kSides, Finish::kVoid));
  return tire;
}

void AddSpoke(MeshBuilder& rim, const RimStyle& style, float radius, float angle, float lean) {
  MeshBuilder::Rows rows;
  for (const float share : {0.f, 0.55f, 1.f}) {
    // A tenth of the lean applies at the root and the whole at the tip: a fork of 10 sets a pair 2
    // degrees apart at the hub and 20 at the ring. The twist grows with the square, so 26 degrees
    // are only about 8 at the middle row.
    const float turned = angle + lean * (0.9f * share + 0.1f) + style.twist * share * share;
    // The front rises from its root and would be level at a share of 0.625, so the outer part of
    // the spoke is nearly flat.
    const float x = Lerp(kFace - 0.035f, kFace - style.dish, std::min(share * 1.6f, 1.f));
    // Starts inside the hub and ends 0.003 beyond the inner edge of the ring, so that both joints
    // are covered.
    const float reach = Lerp(kHubRadius * 0.6f, radius - style.lip + 0.003f, share);
    // Turns half a width into degrees at this radius. Near the hub that grows fast: a root of
    // 0.085 at 0.033 would give about 74 degrees, hence the limit of 40.
    const float half = std::min(Degrees(Lerp(style.rootWidth, style.tipWidth, share) / 2 / reach), 40.f);
    const float back = x - 0.03f;
    // Back, front, front, back: three strips, of which the middle one is the painted face. The
    // front is narrower, so the shaded flanks slope and can be seen from outside.
    rows.push_back({OnWheel(back, reach, turned - half), OnWheel(x, reach, turned - half * 0.8f),
                    OnWheel(x, reach, turned + half * 0.8f), OnWheel(back, reach, turned + half)});
  }
  rim.Grid(
      rows, [](int, int column) { return column == 1 ? Finish::kPaint : Finish::kShade; }, Facets::Flat);
}

MeshBuilder Rim(const RimStyle& style, int size) {
  const float radius = kRimRadii[size], inner = radius - style.lip;
  MeshBuilder rim = Turned({{radius, kFace - 0.008f}, {radius - 0.006f, kFace + 0.002f}, {inner, kFace - style.dish}},
                           kRight, kSides, kPainted);
  // The inside of the rim, from where the ring ends back to the middle of the wheel.
  rim.Append(Turned({{inner, kFace - style.dish}, {inner - 0.004f, 0}}, kRight, kSides, Finish::kPlastic));
  rim.Append(Turned({{kHubRadius, kFace - 0.05f}, {kHubRadius - 0.01f, kFace - 0.022f}, {0.028f, kFace - 0.02f}},
                    kRight, 8, kPainted));
  rim.Append(Turned({{0.028f, kFace - 0.02f}, {0, kFace - 0.016f}}, kRight, 8, Finish::kBlack));
  for (int spoke = 0; spoke < style.spokes; ++spoke) {
    const float angle = 360.f * float(spoke) / float(style.spokes);
    AddSpoke(rim, style, radius, angle, style.fork);
    // The other of the pair leans the opposite way; without a fork it would coincide with the
    // first.
    if (style.fork > 0) AddSpoke(rim, style, radius, angle, -style.fork);
  }
  return rim;
}

MeshBuilder Disk() {
  MeshBuilder disk = Turned({{0.168f, 0.035f}, {0.085f, 0.035f}}, kRight, 14, {Color::Hex(0x62666C), 0.35f, 0.4f});
  disk.Append(Turned({{0.085f, 0.035f}, {0, 0.06f}}, kRight, 14, Finish::kPlastic));
  // Lies behind the brake and is wider than the largest rim, so it hides the inside of the wheel
  // at any size.
  disk.Append(Turned({{0.28f, 0.01f}, {0, 0.01f}}, kRight, 10, Finish::kVoid));
  return disk;
}

// Behind the hub, so that it stays there when turned to the left side.
MeshBuilder Calliper() {
  MeshBuilder::Rows rows;
  for (const float angle : {-28.f, -22.f, 0.f, 22.f, 28.f}) {
    // The outermost rows drop almost to the back, which closes the ends with slopes 6 degrees
    // long.
    const float face = std::abs(angle) > 25 ? 0.035f : 0.066f;
    rows.push_back({OnWheel(0.03f, 0.182f, angle - 90), OnWheel(face, 0.176f, angle - 90),
                    OnWheel(face, 0.118f, angle - 90), OnWheel(0.03f, 0.112f, angle - 90)});
  }
  MeshBuilder calliper;
  calliper.Grid(rows, kPainted, Facets::Flat);
  return calliper;
}

Material TireMaterial(const TireStyle& style) {
  static constexpr IVec2 kSize{256, 256};
  const auto colorAt = [style](Vec2 uv) {
    const Vec2 place = uv * 2.f - 1.f;
    // Folding the angle into 0 to 180 puts the same lettering on the tire twice, on opposite
    // sides.
    const float radius = glm::length(place), angle = Repeat(Degrees(std::atan2(place.y, place.x)), 180);
    // Up to 96 degrees, blocks of 9 stand for letters with gaps of 3 between them; the rest of the
    // half is bare. So 8 is coloured, while 10 and 100 are not.
    const bool gap = style.lettered && (angle > 96 || Repeat(angle, 12) > 9);
    // The difference of two steps is 1 between the edges and 0 outside them, with both edges
    // softened over 0.012 of the radius.
    const float band = SmoothStep(style.inner - 0.006f, style.inner + 0.006f, radius) -
                       SmoothStep(style.outer - 0.006f, style.outer + 0.006f, radius);
    return Lerp(kTread, style.color, gap ? 0 : band);
  };
  return {.name = "Tire",
          .shading = Shading::Glossy,
          .smoothness = 0.12f,
          .texture = Texture::Painted(kSize, [colorAt] { return Bitmap::Paint(kSize, colorAt); })};
}

Portrait WheelPortrait(int rim, int size, int tire) {
  Portrait portrait = StudioPortrait({1.36f, 0.2f, 0.5f}, {0.03f, 0, 0});
  portrait.pieces = {PartPiece(TirePath(size)), PartPiece(RimPath(rim, size)), PartPiece(kDiskPath),
                     PartPiece(kCalliperPath)};
  // Replaces the material of the portrait's own copy. The tire must stay the first piece.
  portrait.pieces[0].material = Resources::Load<Material>(TireMaterialPath(tire));
  return portrait;
}

}  // namespace

std::string TirePath(int size) { return fmt::format("Wheels/Tire {}", size); }

std::string RimPath(int style, int size) { return fmt::format("Wheels/Rim {}/{}", style, size); }

std::string TireMaterialPath(int style) { return fmt::format("Wheels/Tire Material {}", style); }

MeshBuilder Plain(float radius, float width, bool far) {
  const float face = width / 2, rim = radius * 0.66f;
  // From afar a six-sided outline with a closed face is enough, without a rim.
  if (far) return Turned({{radius, -face}, {radius, face}, {0, face}}, kRight, 6, Finish::kRubber);
  constexpr int kPlainSides = 12;
  MeshBuilder wheel =
      Turned({{radius, -face}, {radius, face - 0.02f}, {rim, face}}, kRight, kPlainSides, Finish::kRubber);
  wheel.Append(Turned({{rim, face}, {0, face + 0.01f}}, kRight, kPlainSides, Finish::kAlloy));
  for (float angle = 0; angle < 360; angle += 60) {
    // Dark openings 38 degrees wide at steps of 60, which leave the alloy between them as spokes.
    // They float about 0.005 in front of it, so that the two do not flicker.
    wheel.Triangle(OnWheel(face + 0.012f, rim * 0.28f, angle), OnWheel(face + 0.006f, rim * 0.9f, angle - 19),
                   OnWheel(face + 0.006f, rim * 0.9f, angle + 19), Finish::kVoid);
  }
  return wheel;
}

void Register() {
  constexpr IVec2 kSprite{256, 256};
  constexpr char kCalliperMaterial[] = "Wheels/Calliper Material";
  Resources::Add<Material>(kRimMaterialPath, [] {
    return Material{.name = "Rim",
                    .shading = Shading::Glossy,
                    .color = Color::Hex(0xD2D6DC),
                    .smoothness = 0.8f,
                    .metallic = 0.35f};
  });
  Resources::Add<Material>(kCalliperMaterial, [] { return PaintMaterial(Color::Hex(0xD8202A)); });
  // Seen only between the spokes, so the lowest quality leaves them out.
  AddPart(kDiskPath, "Disk", kRimMaterialPath, Disk, kVisibleTo / 3, 1);
  AddPart(kCalliperPath, "Calliper", kCalliperMaterial, Calliper, kVisibleTo / 3, 1);
  for (int size = 0; size < kRimSizes; ++size) {
    // The parts name tire material 1, which the last loop adds, so their functions must not run
    // before Register is done.
    AddPart(
        TirePath(size), "Tire", TireMaterialPath(1), [size] { return Tire(size); }, kVisibleTo);
    for (int style = 1; style <= kRimStyles; ++style) {
      AddPart(
          RimPath(style, size), "Rim", kRimMaterialPath, [=] { return Rim(kStyles[style - 1], size); }, kVisibleTo);
    }
  }
  for (int style = 1; style <= kRimStyles; ++style) {
    // Rims are shown at the largest size, and tires below on the smallest rim, where the sidewall
    // is broadest.
    AddPortraitSprite(fmt::format("Sprites/Rims/{}", style), kSprite, [style] { return WheelPortrait(style, 2, 1); });
  }
  for (int style = 1; style <= kTireStyles; ++style) {
    Resources::Add<Material>(TireMaterialPath(style), [style] { return TireMaterial(kTires[style - 1]); });
    AddPortraitSprite(fmt::format("Sprites/Tires/{}", style), kSprite, [style] { return WheelPortrait(1, 0, style); });
  }
}

}  // namespace qv::Wheels
