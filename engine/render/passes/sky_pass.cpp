/*
 * Makes the sky's meshes and cloud texture once, and draws them with whatever blending the caller
 * has set. The stars go before the dome because the painter blends underneath, where the first
 * thing drawn stays in front. Each program is built when its kind of sky is first drawn, then
 * kept.
 */
#include "engine/render/passes/sky_pass.h"

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/gpu/gl_state.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/shader_program.h"
#include "engine/render/tiling_noise.h"

namespace qv {
namespace {

constexpr int kStars = 1400;
constexpr IVec2 kCloudTextureSize{256};

// Its rings crowd at the horizon, where the colour changes fastest.
std::shared_ptr<Mesh> Dome() {
  std::vector<Vec2> profile;
  for (float elevation : {90.f, 60.f, 44.f, 33.f, 25.f, 19.f, 14.f, 10.f, 7.f, 4.5f, 2.2f, 0.f, -20.f, -90.f}) {
    // Radius and height on a unit sphere: 60 degrees gives 0.5 and 0.87.
    profile.emplace_back(std::cos(Radians(elevation)), std::sin(Radians(elevation)));
  }
  MeshBuilder dome;
  dome.Lathe(profile, 36, {});
  return dome.Build();
}

// Each is a triangle of no size, which the shader opens to a pixel or two; its glow is its brightness.
std::shared_ptr<Mesh> Stars() {
  // A fixed seed gives the same stars each time.
  RandomStream random(7);
  MeshBuilder stars;
  for (uint32_t first = 0; first < 3 * kStars; first += 3) {
    // Even heights on a sphere cover even areas, so the stars don't crowd overhead. A height of
    // 0.5 is 30 degrees up, and the least, 0.03, is just under 2.
    const float elevation = Degrees(std::asin(random.Range(0.03f, 1.f)));
    const Vec3 direction = Euler(-elevation, random.Range(0.f, 360.f), 0) * kForward;
    const Surface light{.color = Lerp(Color::Hex(0xBFD4FF), Color::Hex(0xFFEBD2), random.Value()),
                        .glow = 0.25f + 0.75f * std::pow(random.Value(), 4.f)};
    // All three vertices share one direction; the corner travels in place of a texture coordinate.
    for (Vec2 corner : {Vec2(-1.8f, -1), Vec2(0, 2), Vec2(1.8f, -1)})
      stars.vertices.push_back({direction, {}, corner, light});
    stars.indices.insert(stars.indices.end(), {first, first + 1, first + 2});
  }
  return stars.Build();
}

// Red is the clouds' thickness; green is how much thinner they are a little way off, which lights their edges.
Bitmap CloudPattern() {
  const TilingNoise thickness(4, 5, 11);
  // Painted in full first, because the second pass also reads a neighbour of each pixel.
  const Bitmap plain = Bitmap::Paint(kCloudTextureSize, [&](Vec2 uv) { return Color{0.5f + 0.75f * thickness(uv)}; });
  return Bitmap::Paint(kCloudTextureSize, [&](Vec2 uv) {
    const IVec2 pixel = uv * Vec2(kCloudTextureSize);
    // The remainder wraps at the edge, so that the pattern still tiles: column 255 looks at column
    // 1.
    const float here = plain.At(pixel).r, beside = plain.At((pixel + IVec2(2, 4)) % kCloudTextureSize).r;
    // Half stands for no difference, which leaves room for both signs.
    return Color{here, 0.5f + 3 * (beside - here)};
  });
}

struct Sky {
  std::shared_ptr<Mesh> dome = Dome();
  std::shared_ptr<Mesh> stars = Stars();
  std::shared_ptr<Texture> clouds =
      Texture::Painted(kCloudTextureSize, CloudPattern, {.repeat = true, .mipmaps = false});
  std::optional<ShaderProgram> clearProgram, cloudyProgram, starProgram;
};

void Draw(const Mesh& mesh, std::optional<ShaderProgram>& program, std::string_view name, std::string_view defines) {
  // The name and defines count only on the first call, so each pairing needs an optional of its
  // own.
  if (!program) program.emplace(name, defines);
  if (program->Use()) mesh.Draw();
}

}  // namespace

void DrawSky(const Atmosphere& atmosphere, const Quality& quality) {
  Sky& sky = Service<Sky>();
  // The eye is inside the dome, and backdrop meshes may have turned culling on again.
  glDisable(GL_CULL_FACE);
  if (atmosphere.stars > 0) Draw(*sky.stars, sky.starProgram, "stars", "");
  if (atmosphere.clouds > 0 && quality.clouds) {
    sky.clouds->Bind(0);
    Draw(*sky.dome, sky.cloudyProgram, "sky", "#define CLOUDS 1");
  } else {
    Draw(*sky.dome, sky.clearProgram, "sky", "#define CLOUDS 0");
  }
}

}  // namespace qv
