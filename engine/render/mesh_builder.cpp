/*
 * Builds triangle lists from simple shapes. Lathe and Tube only lay out rows of points and leave
 * the skin to Grid, which uses Skin to find normals across cells and seams and shares vertices
 * where it can. Box and the sides of Extrude are made of separate quads and so keep hard edges.
 * Whole pieces are joined through AppendPlaced, which also keeps mirrored copies facing the right
 * way. All shapes add to the same two public lists, so new indices must be offset by the vertices
 * already there.
 */
#include "engine/render/mesh_builder.h"

#include <numeric>

namespace qv {
namespace {

using Rows = MeshBuilder::Rows;

constexpr float kWeldDistance = 1e-4f;
constexpr float kSharpCornerCosine = 0.5f;  // a lathed profile that turns more than 60° has an edge there
constexpr float kSeamSlope = 0.4f;          // normals on a mirror seam that lean less than this are levelled
// Quad's uv, Grid's triangles and the neighbours in PointNormal all follow from this table;
// another order would turn faces round.
constexpr std::array<IVec2, 4> kCellCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};  // row, column

bool Coincide(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kWeldDistance * kWeldDistance; }

// Zero for a face without area, however small the others are.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The cross product of the diagonals still gives a normal when one side has shrunk to a point,
  // as at the tip of a cone.
  const Vec3 area = glm::cross(c - a, d - b);
  const float size = glm::length(area);
  return size > kWeldDistance * 0.01f * (glm::distance(a, c) + glm::distance(b, d)) ? area / size : Vec3();
}

// A quad with one side shrunk to a point thus yields one triangle instead of two. The vertices
// stay in the list even if no triangle uses them.
void AddTriangle(MeshBuilder& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
  if (!Coincide(pa, pb) && !Coincide(pb, pc) && !Coincide(pc, pa)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The points and normals of a grid, addressed by (row, column).
class Skin {
 public:
  // Keeps a reference to the rows, which must outlive it, and needs at least two rows and two
  // columns.
  explicit Skin(const Rows& rows) : rows(rows), cells(rows.size() - 1, rows[0].size() - 1) {
    // A grid whose last row or column repeats the first is closed: normals are averaged across the
    // seam, though its vertices stay double so that the uv can run from 0 to 1.
    closed.x = std::ranges::equal(rows.front(), rows.back(), Coincide);
    closed.y = std::ranges::all_of(rows, [](const auto& row) { return Coincide(row.front(), row.back()); });
    cellNormals.reserve(size_t(cells.x) * cells.y);
    for (int row = 0; row < cells.x; ++row) {
      for (int column = 0; column < cells.y; ++column) {
        cellNormals.push_back(
            FaceNormal(rows[row][column], rows[row + 1][column], rows[row + 1][column + 1], rows[row][column + 1]));
      }
    }
  }

  IVec2 Cells() const { return cells; }

  size_t PointIndex(IVec2 point) const { return size_t(point.x) * (cells.y + 1) + point.y; }

  // Takes cells one step outside the grid. Along a closed axis of 8 cells, -1 becomes 7 and 8
  // becomes 0; beyond an open edge the result is zero, which adds nothing to a sum.
  Vec3 CellNormal(IVec2 cell) const {
    for (int axis : {0, 1}) {
      if (closed[axis]) cell[axis] = (cell[axis] + cells[axis]) % cells[axis];
      if (cell[axis] < 0 || cell[axis] >= cells[axis]) return {};
    }
    return cellNormals[size_t(cell.x) * cells.y + cell.y];
  }

  // Averages the up to four cells that meet at the point, each counting alike whatever its size.
  // Between two equal rows the cells have no area and count as zero, so each copy of the row takes
  // its normal from its own side only: that is the crease.
  Vec3 PointNormal(IVec2 point) const {
    Vec3 sum;
    for (IVec2 corner : kCellCorners) sum += CellNormal(point - corner);
    return NormalizedOrZero(sum);
  }

  Vertex VertexAt(IVec2 point, Vec3 normal, const Surface& surface) const {
    return {rows[point.x][point.y], normal, Vec2(point.y, point.x) / Vec2(cells.y, cells.x), surface};
  }

 private:
  const Rows& rows;
  IVec2 cells;
  glm::bvec2 closed;
  std::vector<Vec3> cellNormals;
};

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0,0), (1,0), (0,1)
// gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
  float area = 0;
  // A fan from the first point. Where the outline is not convex, the parts outside it cancel, so
  // the sign still holds.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts an anticlockwise outline into anticlockwise triangles, one ear at a time.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  const auto cornersAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](const std::array<uint32_t, 3>& corners) {
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // An ear is a convex corner with no other point in or on its triangle. Points equal to a
    // corner are passed over, or an outline that touches itself would block its own ears.
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
  };
  while (left.size() >= 3) {
    // If no ear is found the search stops at the last corner, which is cut untested. Each round
    // thus removes one point and the loop ends: 5 points give 3 triangles.
    size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(cornersAt(ear))) ++ear;
    const auto corners = cornersAt(ear);
    triangles.insert(triangles.end(), corners.begin(), corners.end());
    left.erase(left.begin() + long(ear));
  }
  return triangles;
}

void AppendPlaced(MeshBuilder& mesh, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                  const Mat4& placement) {
  const auto first = uint32_t(mesh.vertices.size());
  // The inverse transpose keeps normals square to their surfaces under uneven scale. It needs a
  // placement that flattens no axis to zero.
  const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(placement)));
  for (Vertex vertex : vertices) {
    vertex.position = placement * Vec4(vertex.position, 1);
    vertex.normal = NormalizedOrZero(normalMatrix * vertex.normal);
    mesh.vertices.push_back(vertex);
  }
  const bool mirrors = glm::determinant(Mat3(placement)) < 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    // A mirroring placement turns triangles inside out, so their corners are taken as i, i + 2, i
    // + 1 instead.
    for (size_t corner : {i, i + 1 + mirrors, i + 2 - mirrors}) mesh.indices.push_back(first + indices[corner]);
  }
}

}  // namespace

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation is the same as applying the scale before it.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Surface& surface) {
  const auto first = uint32_t(vertices.size());
  // With the first corner given again as the fourth, this comes to cross(b - a, c - a).
  const Vec3 normal = FaceNormal(a, b, c, a);
  vertices.insert(vertices.end(),
                  {{a, normal, {0, 0}, surface}, {b, normal, {0, 1}, surface}, {c, normal, {1, 1}, surface}});
  AddTriangle(*this, first, first + 1, first + 2);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Surface& surface) {
  const auto first = uint32_t(vertices.size());
  const Vec3 normal = FaceNormal(a, b, c, d);
  const std::array corners{a, b, c, d};
  for (size_t i = 0; i < corners.size(); ++i) {
    vertices.push_back({corners[i], normal, Vec2(kCellCorners[i].y, kCellCorners[i].x), surface});
  }
  AddTriangle(*this, first, first + 1, first + 2);
  AddTriangle(*this, first, first + 2, first + 3);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, const Surface& surface) {
  for (Vec3 out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // The top and bottom need another direction, since their own normal is parallel to up and the
    // cross product below would vanish.
    const Vec3 upwards = out.y == 0 ? kUp : kForward;
    const Vec3 middle = centre + out * size / 2.f;
    const Vec3 up = upwards * size / 2.f, right = glm::cross(out, upwards) * size / 2.f;
    Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up, surface);
  }
}

void MeshBuilder::Grid(const Rows& rows, const SurfaceOfCell& surfaceOf, Facets facets) {
  if (rows.size() < 2 || rows[0].size() < 2) return;
  constexpr uint32_t kNone = UINT32_MAX;
  const Skin skin(rows);
  // The last vertex made at each point. For 2 by 3 cells the far corner has index 11, which makes
  // room for all 12 points.
  std::vector<uint32_t> latestAt(skin.PointIndex(skin.Cells()) + 1, kNone);
  const auto vertexAt = [&](IVec2 point, Vec3 cellNormal, const Surface& surface) {
    uint32_t& latest = latestAt[skin.PointIndex(point)];
    const Vec3 normal = facets == Facets::Flat ? cellNormal : skin.PointNormal(point);
    // A vertex is reused only if both surface and normal agree. Flat facets therefore still share
    // vertices where neighbouring cells lie in one plane.
    if (latest == kNone || vertices[latest].surface != surface || !Coincide(vertices[latest].normal, normal)) {
      latest = uint32_t(vertices.size());
      vertices.push_back(skin.VertexAt(point, normal, surface));
    }
    return latest;
  };
  for (IVec2 cell; cell.x < skin.Cells().x; ++cell.x) {
    for (cell.y = 0; cell.y < skin.Cells().y; ++cell.y) {
      const Vec3 normal = skin.CellNormal(cell);
      // Skipped before surfaceOf is asked, so the callback never sees a cell without area.
      if (normal == Vec3()) continue;
      const Surface surface = surfaceOf(cell.x, cell.y);
      std::array<uint32_t, 4> corners;
      for (size_t i = 0; i < corners.size(); ++i) corners[i] = vertexAt(cell + kCellCorners[i], normal, surface);
      AddTriangle(*this, corners[0], corners[1], corners[2]);
      AddTriangle(*this, corners[0], corners[2], corners[3]);
    }
  }
}

void MeshBuilder::Grid(const Rows& rows, const Surface& surface, Facets facets) {
  Grid(
      rows, [&](int, int) { return surface; }, facets);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, const Surface& surface, Facets facets) {
  const auto isSharp = [&](size_t i) {
    if (i == 0 || i + 1 == profile.size()) return false;
    const Vec2 in = profile[i] - profile[i - 1], out = profile[i + 1] - profile[i];
    // Compared without dividing, so that a point given twice, with a step of length zero, does not
    // count as sharp.
    return glm::dot(in, out) < kSharpCornerCosine * glm::length(in) * glm::length(out);
  };
  Rows rows;
  for (size_t i = 0; i < profile.size(); ++i) {
    std::vector<Vec3> ring;
    for (int side = 0; side <= sides; ++side) {
      // The remainder makes the last point repeat the first exactly, so that Skin finds the ring
      // closed.
      const float angle = 2 * kPi * float(side % sides) / float(sides);
      ring.emplace_back(profile[i].x * std::cos(angle), profile[i].y, profile[i].x * std::sin(angle));
    }
    // A cylinder with the profile (0,0), (1,0), (1,2), (0,2) turns by 90° at both middle points,
    // so it gets 1 + 2 + 2 + 1 rows.
    rows.insert(rows.end(), isSharp(i) ? 2 : 1, ring);
  }
  Grid(rows, surface, facets);
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides, const Surface& surface) {
  Rows rows;
  Vec3 across;
  for (size_t i = 0; i < path.size(); ++i) {
    // The mean of the directions into and out of the point. At either end one of them is zero,
    // which leaves the ring square to the only segment.
    const Vec3 along = NormalizedOrZero(NormalizedOrZero(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                                        NormalizedOrZero(path[i] - path[i > 0 ? i - 1 : 0]));
    if (i == 0) across = std::abs(along.x) < 0.9f ? kRight : kUp;
    // Carried on from the last ring, so that the pipe does not twist.
    across = NormalizedOrZero(across - along * glm::dot(across, along));
    // This order of the factors makes the skin face away from the path.
    const Vec3 round = glm::cross(across, along);
    auto& ring = rows.emplace_back();
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * float(side % sides) / float(sides);
      ring.push_back(path[i] + (across * std::cos(angle) + round * std::sin(angle)) * radius);
    }
  }
  Grid(rows, surface);
}

void MeshBuilder::Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, const Surface& surface) {
  // The sides face outwards and Triangulate finds its ears only if the outline runs anticlockwise.
  const std::vector<Vec2> points = Anticlockwise(outline);
  const auto [back, front] = std::minmax(fromZ, toZ);
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    Quad({a, back}, {b, back}, {b, front}, {a, front}, surface);
  }
  // One cap at z = 0 serves both ends: the back one is mirrored in z, and Append turns its
  // triangles to match. Its uv are the outline's own coordinates.
  MeshBuilder cap;
  for (Vec2 point : points) cap.vertices.push_back({{point, 0}, kForward, point, surface});
  cap.indices = Triangulate(points);
  Append(cap, Placement({0, 0, front}));
  Append(cap, Placement({0, 0, back}, {}, {1, 1, -1}));
}

void MeshBuilder::Append(const MeshBuilder& other, const Mat4& placement) {
  // Appending to itself goes through a copy, because the lists being read would move as they grow.
  // MirrorX relies on this.
  if (&other == this) return Append(MeshBuilder(other), placement);
  AppendPlaced(*this, other.vertices, other.indices, placement);
}

// A mesh that retains only its bounds adds nothing here.
void MeshBuilder::Append(const Mesh& other, const Mat4& placement) {
  AppendPlaced(*this, other.Vertices(), other.Indices(), placement);
}

void MeshBuilder::MirrorX() {
  for (Vertex& vertex : vertices) {
    // Done before the copy, so that both halves meet with the same normal. One of (0.3, 0.95, 0)
    // is levelled to (0, 1, 0), while (0.6, 0.8, 0) stays and leaves a ridge.
    if (std::abs(vertex.position.x) < kWeldDistance && std::abs(vertex.normal.x) < kSeamSlope) {
      vertex.normal = NormalizedOrZero({0, vertex.normal.y, vertex.normal.z});
    }
  }
  Append(*this, Placement({}, {}, {-1, 1, 1}));
}

// The lists are copied, so the builder can be added to and built again.
std::shared_ptr<Mesh> MeshBuilder::Build() const { return std::make_shared<Mesh>(vertices, indices); }

}  // namespace qv
