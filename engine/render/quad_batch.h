#pragma once

#include <array>
#include <glm/gtc/type_precision.hpp>
#include <string_view>
#include <vector>

#include "engine/render/gpu/gl_object.h"
#include "engine/render/material.h"

namespace qv {

// Quads that are made afresh for each view and drawn in one call, for a Drawable. Places are in the eye's space.
class QuadBatch {
 public:
  // The one that all share, as only one draws at a time.
  static QuadBatch& Shared();

  // `right` and `up` run from the middle to the edges.
  void Add(Vec3 middle, Vec3 right, Vec3 up, Color color);

  // Turned to the eye about its length.
  void AddStreak(Vec3 from, Vec3 to, float width, Color color);

  // Draws and forgets them, with the material's shader or else "particle".
  void Draw(const Material& material);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color;
  };

  void BindVertexArray();

  std::vector<Corner> corners;
  GlObject vertexArray;
  GlObject buffer;
};

}  // namespace qv
