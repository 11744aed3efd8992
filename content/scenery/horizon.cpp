/*
 * Builds the far backdrop as one mesh of coloured quads and discs whose vertices are directions
 * rather than places. Ranges and skylines are laid out in degrees of bearing and height, which
 * AddQuad turns into directions. Faces go in from near to far within a layer too: snow before its
 * slope, windows before their wall, the moon's spots before its disc. Surroundings then packs the
 * finished mesh into a template with the atmosphere.
 */
#include "content/scenery/horizon.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace qv {
namespace {

constexpr float kFoot = -0.2f;   // degrees: where everything has faded into the haze
constexpr float kRangeStep = 2;  // degrees

// Of a bearing and a height.
Vec3 Direction(Vec2 angles) { return Euler(-angles.y, angles.x, 0) * kForward; }

// Walking the bearing round a circle in noise space gives 0 and 360 degrees the same height, so an
// all-round range has no seam. The circle is 2 * `peaks` noise units long, and the seed moves it
// elsewhere for each layer.
float HeightOf(const Horizon::Range& range, float bearing, float seed) {
  const Vec2 at = Vec2(std::cos(Radians(bearing)), std::sin(Radians(bearing))) * range.peaks / kPi + seed * 17;
  const float broad = Noise(at.x, at.y), fine = Noise(at.x * 3.1f, at.y * 3.1f);
  const float peaked = 0.58f + 0.34f * broad + 0.2f * (0.5f - std::abs(fine));
  const float table =
      0.12f + 0.25f * SmoothStep(-0.25f, 0.15f, broad) + 0.6f * SmoothStep(0.1f, 0.18f, broad) + 0.03f * fine;
  const bool allRound = range.to - range.from >= 360;
  // A range with ends sinks to nothing over its last 25 degrees on either side, so it does not
  // stop in a cliff.
  const float taper = allRound ? 1 : SmoothStep(0, 25, std::min(bearing - range.from, range.to - bearing));
  return range.height * Lerp(peaked, table, range.flatTops) * taper;
}

}  // namespace

void Horizon::AddRange(const Range& range) {
  const auto seed = float(++layers);
  const Color snow = Color::Hex(0xF4F7FB, range.color.a);
  for (float left = range.from; left < range.to; left += kRangeStep) {
    const float right = left + kRangeStep;
    const Vec2 a{left, HeightOf(range, left, seed)}, b{right, HeightOf(range, right, seed)};
    if (std::max(a.y, b.y) > range.snowLine) {
      // The snow's lower edge drops by half of what the ridge rises above the line: 2 degrees over
      // it, the snow reaches 1 degree under it, give or take the noise. The minimum keeps that
      // edge from rising above the ridge where a corner lies below the line.
      const auto below = [&](Vec2 top) {
        return Vec2(top.x,
                    std::min(top.y, range.snowLine + 0.9f * Noise(top.x, seed) - 0.5f * (top.y - range.snowLine)));
      };
      AddQuad({below(a), a, b, below(b)}, snow.WithAlpha(snow.a * 0.7f), snow);
    }
    const size_t first = mesh.vertices.size();
    AddQuad({Vec2(left, kFoot), a, b, Vec2(right, kFoot)}, range.color.WithAlpha(0), range.color);
    // The haze thins with height, whatever the mountain's own.
    for (const auto& [corner, top] : {std::pair(1, a), std::pair(2, b)}) {
      mesh.vertices[first + corner].surface.color.a *= std::sqrt(Clamp01(top.y / range.height * 1.3f));
    }
  }
}

void Horizon::AddSkyline(float height, Color color, float litWindows) {
  constexpr Vec2 kWindow{0.16f, 0.11f};
  RandomStream random(++layers);
  for (float left = 0; left < 360;) {
    const float width = random.Range(1.1f, 2.6f), share = random.Value();
    const float top = height * (0.25f + 0.75f * share * share);
    for (int window = 0; window < int(litWindows * width * top); ++window) {
      // Snapping to a grid of twice the window size leaves a gap as big as a window between
      // neighbours; two draws may land on the same spot.
      const Vec2 corner =
          glm::floor(Vec2(random.Range(0.2f, width - 0.3f), random.Range(0.6f, top - 0.2f)) / (kWindow * 2.f));
      const Vec2 at = Vec2(left, 0) + corner * kWindow * 2.f;
      const Color light = Color::Hex(0xFFD58C, random.Range(0.3f, 0.8f));
      AddRect({at, at + kWindow}, light, light);
    }
    const Color shade = color.Shaded(random.Range(0.9f, 1.08f));
    AddRect({{left, kFoot}, {left + width, top}}, shade.WithAlpha(color.a * 0.15f), shade);
    if (share > 0.6f) {
      const float inset = width * random.Range(0.2f, 0.46f);
      AddRect({{left + inset, top}, {left + width - inset, top + inset * 1.2f}}, shade, shade);
    }
    left += width + random.Range(0.f, 0.7f);
  }
}

void Horizon::AddMoon(Vec3 direction) {
  const auto disc = [&](Vec2 offset, float radius, uint32_t rgb) {
    MeshBuilder face;
    face.Lathe({{radius, 0}, {0, 0}}, 20, {Color::Hex(rgb)});
    mesh.Append(face, Placement({}, LookRotation(direction)) * Placement({offset, 1}, Euler(-90, 0, 0)));
  };
  disc({-0.011f, 0.01f}, 0.009f, 0xD3D9E6);
  disc({0.012f, -0.004f}, 0.006f, 0xD3D9E6);
  disc({-0.003f, -0.017f}, 0.005f, 0xD9DEEA);
  disc({}, 0.034f, 0xF2F4FA);
}

std::shared_ptr<Material> Horizon::MakeMaterial() {
  return std::make_shared<Material>(Material{.name = "Horizon", .shading = Shading::Backdrop, .twoSided = true});
}

Template Horizon::Surroundings(const Atmosphere& air) const {
  // The mesh is built here, once, so layers added later do not reach a template already made.
  return {"Surroundings", [air, built = Build()](Object& root) {
            root.Add<Environment>().atmosphere = air;
            root.Add<MeshRenderer>(built, MakeMaterial());
          }};
}

void Horizon::AddQuad(const std::array<Vec2, 4>& corners, Color bottom, Color top) {
  const auto first = uint32_t(mesh.vertices.size());
  for (size_t i = 0; i < corners.size(); ++i)
    mesh.vertices.push_back({Direction(corners[i]), {}, {}, {i % 3 ? top : bottom}});
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

void Horizon::AddRect(const Rect& rect, Color bottom, Color top) {
  AddQuad({rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}, bottom, top);
}

}  // namespace qv
