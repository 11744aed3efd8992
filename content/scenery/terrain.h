#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace qv {

// Ground as heights over a grid of lines in x and z.
class Terrain {
 public:
  using Relief = std::function<float(Vec2 place)>;
  using Cover = std::function<Color(Vec3 place, Vec3 normal)>;

  Terrain(std::vector<float> xLines, std::vector<float> zLines, const Relief& relief);

  // On the very triangles that are drawn.
  float HeightAt(Vec2 place) const;

  MeshBuilder Skin(const Cover& cover, Facets facets) const {
    return Skin({Vec2(-INFINITY), Vec2(INFINITY)}, cover, facets);
  }

  // Only the cells whose middles lie within `area`.
  MeshBuilder Skin(const Rect& area, const Cover& cover, Facets facets) const;

 private:
  Vec3 Point(IVec2 node) const;
  Vec3 Normal(IVec2 node) const;

  std::vector<float> xs, zs;
  std::vector<float> heights;
};

// `from`, `to` and the lines between them.
std::vector<float> EvenLines(float from, float to, int cells);

}  // namespace qv
