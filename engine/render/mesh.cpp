/*
 * Keeps a mesh's triangles and hands them to the driver on the first draw. The constructor
 * measures the bounds, then either keeps the full vertices or packs them at once and drops the
 * originals. Upload takes whichever form is there, fills the buffers and records their layout in a
 * vertex array, which is all that later draws need to bind. The first Draw must therefore run
 * where GL calls are allowed.
 */
#include "engine/render/mesh.h"

#include <optional>

#include "engine/render/gpu/color_space.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/gl_state.h"

namespace qv {
namespace {

// The inputs of assets/shaders/mesh.glsl.
struct PackedVertex {
  Vec3 position;
  glm::i16vec4 normal;
  Vec2 uv;
  glm::u8vec4 color;
  glm::u8vec4 finish;  // gloss, metal, painted, circuit
  float glow;
};

PackedVertex Pack(const Vertex& vertex) {
  const Surface& surface = vertex.surface;
  // A unit normal is stretched to 16 bits, so 1 becomes 32767. The circuit is a number rather than
  // a fraction: dividing it by 255 undoes the scaling to bytes, so that circuit 3 is stored as 3.
  return {vertex.position,
          Vec4(NormalizedOrZero(vertex.normal), 0) * float(INT16_MAX),
          vertex.uv,
          ToBytes(ToVector(surface.color)),
          ToBytes({surface.gloss, surface.metal, surface.painted, surface.circuit / 255.f}),
          surface.glow};
}

// What the driver is given: vertices packed, and numbered in 16 bits where they can be.
struct Packed {
  std::vector<PackedVertex> vertices;
  std::vector<uint16_t> shortIndices;
  std::vector<uint32_t> longIndices;
};

Packed Pack(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  Packed packed;
  packed.vertices.resize(vertices.size());
  std::ranges::transform(vertices, packed.vertices.begin(), [](const Vertex& vertex) { return Pack(vertex); });
  // 65536 vertices still fit, as their highest index is 65535. Just one of the two index lists is
  // filled, and Upload tells by it which type to draw with.
  if (vertices.size() <= UINT16_MAX + 1) {
    packed.shortIndices.assign(indices.begin(), indices.end());
  } else {
    packed.longIndices.assign(indices.begin(), indices.end());
  }
  return packed;
}

template <class T>
GlObject MakeBuffer(GLenum binding, const std::vector<T>& items) {
  GlObject buffer(GlObject::Kind::Buffer);
  glBindBuffer(binding, buffer.Name());
  glBufferData(binding, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
  return buffer;
}

}  // namespace

// The constructor fills the first three members by position, so they must stay first and in this
// order.
struct Mesh::State {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Retained retained;
  // Counted while the indices are still there, since a mesh that retains only its bounds empties
  // them afterwards. It must be declared after them.
  int triangles = int(indices.size() / 3);
  Bounds bounds;
  std::optional<Packed> waiting;  // by a mesh that retains only its bounds, until it is uploaded
  GLenum indexType = GL_UNSIGNED_SHORT;
  GlObject vertexArray;
  GlObject vertexBuffer;
  GlObject indexBuffer;

  void Upload() {
    // The packed copy is moved out and freed when this returns. A mesh without its vertices could
    // not be packed a second time.
    const Packed packed = waiting ? std::move(*waiting) : Pack(vertices, indices);
    waiting.reset();
    vertexArray = GlObject(GlObject::Kind::VertexArray);
    // Bound before the buffers are made, because the vertex array records the index buffer bound
    // while it is current.
    glBindVertexArray(vertexArray.Name());
    vertexBuffer = MakeBuffer(GL_ARRAY_BUFFER, packed.vertices);
    if (packed.longIndices.empty()) {
      indexBuffer = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, packed.shortIndices);
    } else {
      indexBuffer = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, packed.longIndices);
      indexType = GL_UNSIGNED_INT;
    }
    constexpr size_t kStride = sizeof(PackedVertex);
    SetAttribute(0, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    SetAttribute(1, 4, GL_SHORT, kStride, offsetof(PackedVertex, normal));
    SetAttribute(2, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, finish));
    SetAttribute(5, 1, GL_FLOAT, kStride, offsetof(PackedVertex, glow));
  }
};

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, Retained retained)
    : state(std::make_unique<State>(std::move(vertices), std::move(indices), retained)) {
  for (const Vertex& vertex : state->vertices) state->bounds.Include(vertex.position);
  if (retained == Retained::Bounds) {
    state->waiting = Pack(state->vertices, state->indices);
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<Vertex>().swap(state->vertices);
    std::vector<uint32_t>().swap(state->indices);
  }
}

Mesh::~Mesh() = default;

std::span<const Vertex> Mesh::Vertices() const { return state->vertices; }

std::span<const uint32_t> Mesh::Indices() const { return state->indices; }

const Bounds& Mesh::LocalBounds() const { return state->bounds; }

int Mesh::TriangleCount() const { return state->triangles; }

void Mesh::Draw() const {
  if (!state->vertexArray) state->Upload();
  glBindVertexArray(state->vertexArray.Name());
  glDrawElements(GL_TRIANGLES, GLsizei(3 * state->triangles), state->indexType, nullptr);
  CountDraw(TriangleCount());
  FeedRasteriser(TriangleCount());
}

}  // namespace qv
