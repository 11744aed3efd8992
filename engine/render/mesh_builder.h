#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace qv {

// Scale, then rotation, then position.
Mat4 Placement(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

enum class Facets { Smooth, Flat };

// Makes meshes from simple shapes. Solids face outwards, and vertices are shared wherever the surface allows.
class MeshBuilder {
 public:
  using Rows = std::vector<std::vector<Vec3>>;
  using SurfaceOfCell = std::function<Surface(int row, int column)>;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Corners run clockwise as seen from the front. A quad's uv run (0,0), (0,1), (1,1), (1,0).
  void Triangle(Vec3 a, Vec3 b, Vec3 c, const Surface& surface);
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Surface& surface);

  void Box(Vec3 centre, Vec3 size, const Surface& surface);

  // A skin over rows of equal length. It faces cross(towards the next row, towards the next column). A row or
  // column given twice makes a crease.
  void Grid(const Rows& rows, const SurfaceOfCell& surfaceOf, Facets facets = Facets::Smooth);
  void Grid(const Rows& rows, const Surface& surface, Facets facets = Facets::Smooth);

  // Turns a profile of (radius, height) about the y axis. A profile that climbs faces outwards. Its sharp
  // corners stay sharp.
  void Lathe(const std::vector<Vec2>& profile, int sides, const Surface& surface, Facets facets = Facets::Smooth);

  // An open pipe along a path.
  void Tube(const std::vector<Vec3>& path, float radius, int sides, const Surface& surface);

  // An outline in x and y, convex or not, pushed along z from `fromZ` to `toZ` and capped.
  void Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, const Surface& surface);

  // A mirroring placement keeps the triangles facing outwards.
  void Append(const MeshBuilder& other, const Mat4& placement = Mat4(1));
  void Append(const Mesh& other, const Mat4& placement = Mat4(1));

  // Adds the mirror image, across x = 0, of all there is so far.
  void MirrorX();

  int TriangleCount() const { return int(indices.size() / 3); }

  std::shared_ptr<Mesh> Build() const;
};

}  // namespace qv
