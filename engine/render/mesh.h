#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace qv {

inline constexpr int kLampCircuits = 8;

// What a patch of a mesh is made of. It travels with the vertices, so that a whole car or a whole stretch of roadside
// is one draw.
struct Surface {
  Color color = kWhite;
  float gloss = 0;  // 0 matte to 1 a clear coat
  float metal = 0;
  float glow = 0;        // light of its own, in multiples of its colour
  uint8_t circuit = 0;   // its glow is scaled by MeshRenderer::lamps[circuit]
  bool painted = false;  // takes the material's colour, smoothness and metal: its own colour then only shades them

  bool operator==(const Surface&) const = default;
};

// A surface that leaves everything to the material.
inline constexpr Surface kPainted{.painted = true};

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Surface surface;
};

// Triangles that never change, shared by all who draw them. The front of a triangle (a, b, c) is the side that
// cross(b - a, c - a) points to.
class Mesh {
 public:
  // What stays in the processor's memory. The driver holds a copy of its own, so a mesh that is only ever drawn, never
  // run into nor merged into another, need not keep its vertices twice: until it is uploaded it holds them only as
  // packed for the driver, at about half the size.
  enum class Retained { Everything, Bounds };

  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, Retained retained = Retained::Everything);
  ~Mesh();

  // Empty for a mesh that retains only its bounds.
  std::span<const Vertex> Vertices() const;
  std::span<const uint32_t> Indices() const;
  const Bounds& LocalBounds() const;
  int TriangleCount() const;

  // For the engine's own passes, with a program in use. The first draw uploads it.
  void Draw() const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace qv
