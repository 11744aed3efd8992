/*
 * Turns a draw item into GL calls. The material, quality and lamp count make a Variant, which is
 * the key to a cache of programs that are built when first asked for. DrawMesh and DrawMeshDepth
 * bind the texture and set the faces, then leave uniforms and the draw to DrawWith. Blending,
 * depth state and the view block have to be set up beforehand.
 */
#include "engine/render/passes/mesh_pass.h"

#include "engine/core/service.h"
#include "engine/render/gpu/color_space.h"
#include "engine/render/gpu/gl_state.h"
#include "engine/render/shader_program.h"

namespace qv {
namespace {

constexpr int kMostLamps = 6;
// Indexed by the number of the Shading, so the order has to match that enum.
constexpr std::array kShaderOfShading{"matte", "ground", "glossy", "unlit", "backdrop"};

// Without a GPU a branch costs as much as the work it skips, so each choice is a program of its own.
struct Variant {
  Shading shading;
  int lamps;
  bool textured;
  bool cutout;
  bool blended;
  bool perPixel;
  bool depthOnly = false;

  // Orders the keys of Programs. A new field joins the key by itself, but it changes the shader
  // only if Defines or the choice of name uses it too.
  auto operator<=>(const Variant&) const = default;

  std::string Defines() const {
    return fmt::format(
        "#define LAMPS {}\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n#define BLENDED {:d}\n"
        "#define PER_PIXEL {:d}\n",
        lamps, textured, cutout, blended, perPixel);
  }
};

// The setters write to whichever program is current, so Use has to succeed before them.
class MeshProgram {
 public:
  explicit MeshProgram(const Variant& variant)
      : program(variant.depthOnly ? "depth" : kShaderOfShading[int(variant.shading)], variant.Defines()) {}

  bool Use() const { return program.Use(); }

  void SetPlacement(const Mat4& matrix) const {
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly. A
    // scale of (2, 1, 1) gives (0.5, 1, 1). A placement flattened to zero along an axis has no
    // inverse.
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
    // Four circuits share a vec4, so kLampCircuits has to be a multiple of four for all of them to
    // arrive.
    glUniform4fv(circuits, kLampCircuits / 4, glows.data());
    // Counted in vec4s, three to a lamp: two lamps make six. An empty span has no first lamp to
    // point at.
    if (!lights.empty()) glUniform4fv(lamps, GLsizei(lights.size_bytes() / sizeof(Vec4)), &lights[0].place.x);
  }

 private:
  // Declared before the locations, because members are initialised in this order and each lookup
  // needs the program.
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

using Programs = std::map<Variant, MeshProgram>;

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
  // A negative determinant mirrors the mesh and reverses its winding, and a mirrored lens does so
  // again. With neither or both, clockwise is the front; with just one, counter-clockwise is.
  const bool insideOut = glm::determinant(Mat3(item.placement)) < 0;
  glFrontFace(insideOut == view.lens.mirrored ? GL_CW : GL_CCW);
  SetCapability(GL_CULL_FACE, !item.material->twoSided);
  SetCapability(GL_POLYGON_OFFSET_FILL, item.material->decal);
}

// A program that is first needed when headlights come on would stall the drive while it is compiled. So what is lit per
// vertex always takes every lamp, dark or not. Per pixel even a dark lamp is dear, and a road has none, one or all.
int LampsInProgram(Shading shading, int reaching, int most) {
  if (shading == Shading::Unlit || shading == Shading::Backdrop) return 0;
  // With three lamps at most, ground that 0, 1 or 2 lamps reach gets 0, 1 or 3.
  return shading == Shading::Ground && reaching <= 1 ? reaching : most;
}

void DrawWith(const Variant& variant, const DrawItem& item, std::span<const PackedLamp> lamps) {
  // The program is built here if the variant is new; otherwise the cached one is found.
  const MeshProgram& program = Service<Programs>().try_emplace(variant, variant).first->second;
  if (!program.Use()) return;
  program.SetPlacement(item.placement);
  program.SetMaterial(*item.material);
  program.SetLamps(*item.circuits, lamps.first(variant.lamps));
  item.mesh->Draw();
}

// A driver finishes a program only when it first draws with it. What these draws leave is drawn over at once.
void RehearseLampCounts(Variant variant, const DrawItem& item, std::span<const PackedLamp> lamps) {
  // The span needs at least one lamp for the count of 1; the quality levels give two to six.
  for (const int count : {0, 1, int(lamps.size())}) {
    variant.lamps = count;
    DrawWith(variant, item, lamps);
  }
}

}  // namespace

void DrawMesh(const DrawItem& item, const View& view, const Quality& quality, const LampSet& lamps) {
  const Material& material = *item.material;
  std::array<PackedLamp, kMostLamps> storage;
  // Left unset here, as Choose writes the whole span, dark lamps included.
  const std::span<PackedLamp> chosen = std::span(storage).first(std::min(quality.lampsPerDraw, kMostLamps));
  const int reaching = lamps.Choose(item.bounds, item.layer, chosen);
  const Variant variant = VariantFor(material, quality, LampsInProgram(material.shading, reaching, int(chosen.size())));

  if (variant.textured) material.texture->Bind(0);
  SetFaces(item, view);
  // Asked before DrawWith, which adds the variant. Blended ground is left out, since rehearsals
  // would show through it. For opaque ground the real draw replaces them at equal depth, which
  // needs the depth test to be GL_LEQUAL.
  const bool isNewGround =
      material.shading == Shading::Ground && !variant.blended && !Service<Programs>().contains(variant);
  if (isNewGround) RehearseLampCounts(variant, item, chosen);
  DrawWith(variant, item, chosen);
}

void DrawMeshDepth(const DrawItem& item, const View& view, const Quality& quality) {
  // Zero lamps lets the empty span below satisfy DrawWith.
  Variant variant = VariantFor(*item.material, quality, 0);
  variant.depthOnly = true;
  if (variant.textured) item.material->texture->Bind(0);
  SetFaces(item, view);
  DrawWith(variant, item, {});
}

}  // namespace qv
