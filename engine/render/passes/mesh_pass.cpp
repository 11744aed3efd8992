#include "engine/render/passes/mesh_pass.h"

#include "engine/core/service.h"
#include "engine/render/gpu/color_space.h"
#include "engine/render/gpu/gl_state.h"
#include "engine/render/shader_program.h"

namespace qv {
namespace {

constexpr int kMostLamps = 6;
constexpr std::array kShaderOfShading{"matte", "ground", "glossy", "unlit", "backdrop"};

// Without a GPU a branch costs as much as the work it skips, so each choice is a program of its own.
struct Variant {
  Shading shading;
  int lamps;
  bool textured;
  bool cutout;
  bool blended;
  bool perPixel;

  auto operator<=>(const Variant&) const = default;

  std::string Defines() const {
    return fmt::format(
        "#define LAMPS {}\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n#define BLENDED {:d}\n"
        "#define PER_PIXEL {:d}\n",
        lamps, textured, cutout, blended, perPixel);
  }
};

class MeshProgram {
 public:
  explicit MeshProgram(const Variant& variant) : program(kShaderOfShading[int(variant.shading)], variant.Defines()) {}

  bool Use() const { return program.Use(); }

  void SetPlacement(const Mat4& matrix) const {
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    glUniformMatrix4fv(placement, 1, GL_FALSE, &matrix[0][0]);
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, &forNormals[0][0]);
  }

  void SetMaterial(const Material& material) const {
    const Vec3 glow = material.emissive ? Linear(material.emission) : Vec3();
    glUniform4f(color, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform3fv(emission, 1, &glow.x);
    glUniform1f(metallic, material.metallic);
    glUniform1f(glossiness, material.smoothness);
    glUniform4f(textureFrame, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    glUniform1f(cutoff, material.alphaCutoff);
    glUniform1f(fogged, material.fogged);
    glUniform1f(covers, material.blend != Blend::Additive);
  }

  void SetLamps(const std::array<float, kLampCircuits>& glows, std::span<const PackedLamp> lights) const {
    glUniform4fv(circuits, kLampCircuits / 4, glows.data());
    if (!lights.empty()) glUniform4fv(lamps, GLsizei(lights.size_bytes() / sizeof(Vec4)), &lights[0].place.x);
  }

 private:
  ShaderProgram program;
  int placement = program.Uniform("placement");
  int normalMatrix = program.Uniform("normalMatrix");
  int color = program.Uniform("_Color");
  int emission = program.Uniform("_EmissionColor");
  int metallic = program.Uniform("_Metallic");
  int glossiness = program.Uniform("_Glossiness");
  int textureFrame = program.Uniform("textureFrame");
  int cutoff = program.Uniform("_Cutoff");
  int fogged = program.Uniform("fogged");
  int covers = program.Uniform("covers");
  int circuits = program.Uniform("circuits");
  int lamps = program.Uniform("lamps");
};

const MeshProgram& ProgramFor(const Variant& variant) {
  return Service<std::map<Variant, MeshProgram>>().try_emplace(variant, variant).first->second;
}

Variant VariantFor(const Material& material, const Quality& quality, int lamps) {
  const bool blended = material.blend != Blend::Opaque;
  const bool skipsTexture = material.textureIsGrain && !quality.grain;
  return {.shading = material.shading,
          .lamps = lamps,
          .textured = material.texture && !skipsTexture,
          .cutout = material.alphaCutoff > 0,
          .blended = blended,
          .perPixel = material.shading == Shading::Glossy && quality.reflectionsPerPixel};
}

void SetFaces(const DrawItem& item, const View& view) {
  const bool insideOut = glm::determinant(Mat3(item.placement)) < 0;
  glFrontFace(insideOut == view.lens.mirrored ? GL_CW : GL_CCW);
  SetCapability(GL_CULL_FACE, !item.material->twoSided);
  SetCapability(GL_POLYGON_OFFSET_FILL, item.material->decal);
}

}  // namespace

void DrawMesh(const DrawItem& item, const View& view, const Quality& quality, const LampSet& lamps) {
  const Material& material = *item.material;
  std::array<PackedLamp, kMostLamps> storage;
  std::span<PackedLamp> chosen = std::span(storage).first(std::min(quality.lampsPerDraw, kMostLamps));
  const bool takesLight = material.shading != Shading::Unlit && material.shading != Shading::Backdrop;
  const int reaching = takesLight ? lamps.Choose(item.bounds, item.layer, chosen) : 0;
  // Per pixel even a dark lamp is dear, and a road seldom has more on it than one pair of headlights.
  if (reaching == 0 || (reaching == 1 && material.shading == Shading::Ground)) chosen = chosen.first(reaching);

  const Variant variant = VariantFor(material, quality, int(chosen.size()));
  if (variant.textured) material.texture->Bind(0);
  const MeshProgram& program = ProgramFor(variant);
  if (!program.Use()) return;
  program.SetPlacement(item.placement);
  program.SetMaterial(material);
  program.SetLamps(*item.circuits, chosen);
  SetFaces(item, view);
  item.mesh->Draw();
}

}  // namespace qv
