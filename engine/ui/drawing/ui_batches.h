#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace qv {

class Texture;

// Lengths are in pixels, and colours premultiplied.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Vec2 corner;     // outwards from the centre of the nearest corner's arc
  float cutDepth;  // how far inside a sector's edge
  float radius;
  float borderWidth;
  float sharpness;  // 1 over the width of the edge's blur
  glm::u8vec4 color;
  glm::u8vec4 borderColor;
};

// What a piece is drawn with. Each kind has a shader that does no more than it needs.
struct Brush {
  enum class Kind { Flat, Shape, Picture, Glyph };

  Kind kind = Kind::Flat;
  Texture* texture = nullptr;

  bool operator==(const Brush&) const = default;
};

// Triangles sorted into few draw calls: a piece joins the earliest batch of its brush that it need not cover.
class UiBatches {
 public:
  struct Batch {
    Brush brush;
    std::vector<uint32_t> indices;
    std::vector<Rect> areas;
  };

  void Clear();

  // Adds a convex polygon to the piece under way, or begins a new piece if the brush differs.
  void Add(const Brush& brush, std::span<const UiVertex> corners);
  void EndPiece();

  std::span<const UiVertex> Vertices() const { return vertices; }

  std::span<const Batch> Batches() const { return {batches.data(), used}; }

 private:
  Batch& BatchFor(const Brush& brush, const Rect& area);

  std::vector<UiVertex> vertices;
  std::vector<Batch> batches;  // those not in use keep their memory
  size_t used = 0;
  Brush pieceBrush;
  Rect pieceArea;
  std::vector<uint32_t> pieceIndices;
};

}  // namespace qv
