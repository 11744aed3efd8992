/*
 * Collects quads as loose triangles on the CPU, then uploads and draws them with one material.
 * Callers add any number of quads before a Draw, which empties the batch. Programs are cached by
 * shader name, and the vertex array and its buffer are made at the first draw that needs them.
 */
#include "engine/render/quad_batch.h"

#include "engine/core/service.h"
#include "engine/render/gpu/color_space.h"
#include "engine/render/gpu/gl_state.h"
#include "engine/render/shader_program.h"

namespace qv {
namespace {

constexpr std::array<Vec2, 6> kTwoTriangles{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};

// Textured and plain materials need different defines, so one shader name may have a program in
// each map. The transparent comparison finds a string_view without making a string.
struct Programs {
  using ByName = std::map<std::string, ShaderProgram, std::less<>>;

  ByName plain;
  ByName textured;
};

const ShaderProgram& ProgramFor(const Material& material) {
  const std::string_view name = material.shader.empty() ? "particle" : std::string_view(material.shader);
  Programs::ByName& programs = material.texture ? Service<Programs>().textured : Service<Programs>().plain;
  if (const auto found = programs.find(name); found != programs.end()) return found->second;
  const std::string defines = fmt::format("#define TEXTURED {:d}", bool(material.texture));
  // Map entries don't move when others are added, so the returned reference stays good.
  return programs.try_emplace(std::string(name), name, defines).first->second;
}

// The program has to be in use already, as glUniform writes to the current one.
void SetUniforms(const ShaderProgram& program, const Material& material) {
  const bool additive = material.blend == Blend::Additive;
  glUniform4f(program.Uniform("_Color"), material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform1f(program.Uniform("covers"), !additive);
  glUniform1f(program.Uniform("lit"), !additive && material.shading != Shading::Unlit);
  glUniform1f(program.Uniform("fogged"), material.fogged);
  for (const auto& [name, value] : material.floats) glUniform1f(program.Uniform(name.c_str()), value);
}

}  // namespace

QuadBatch& QuadBatch::Shared() { return Service<QuadBatch>(); }

void QuadBatch::Add(Vec3 middle, Vec3 right, Vec3 up, Color color) {
  const glm::u8vec4 bytes = ToBytes(ToVector(color));
  // Maps 0..1 to -1..1: the corner (0, 1) lies at middle - right + up.
  for (Vec2 uv : kTwoTriangles) corners.push_back({middle + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), uv, bytes});
}

void QuadBatch::AddStreak(Vec3 from, Vec3 to, float width, Color color) {
  const Vec3 middle = (from + to) / 2.f;
  // The eye is the origin, so `middle` is also the line of sight, and the cross product is square
  // to both it and the streak. A streak that points straight at the eye has no such side and gets
  // no width.
  Add(middle, NormalizedOrZero(glm::cross(to - from, middle)) * width / 2.f, to - middle, color);
}

void QuadBatch::Draw(const Material& material) {
  if (corners.empty()) return;
  if (material.texture) material.texture->Bind(0);
  if (const ShaderProgram& program = ProgramFor(material); program.Use()) {
    SetUniforms(program, material);
    BindVertexArray();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(Corner)), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners.size()));
    // Counts triangles: ten quads are 60 corners, or 20 triangles.
    CountDraw(int(corners.size() / 3));
  }
  // Done even if the program can't be used, or these quads would turn up under the next material.
  corners.clear();
}

void QuadBatch::BindVertexArray() {
  const bool isNew = !vertexArray;
  if (isNew) {
    vertexArray = GlObject(GlObject::Kind::VertexArray);
    buffer = GlObject(GlObject::Kind::Buffer);
  }
  glBindVertexArray(vertexArray.Name());
  // The array buffer binding is not part of the vertex array, so it is renewed each time for the
  // upload. The attributes are, so they are set once.
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  if (!isNew) return;
  SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

}  // namespace qv
