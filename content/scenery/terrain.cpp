/*
 * Samples a height function once at every crossing of the grid lines and answers from those
 * samples afterwards. HeightAt and Skin split each cell along the same diagonal, so things placed
 * by HeightAt touch the drawn ground. Both read nodes through Point, which clamps at the border.
 * The lines must ascend, with at least two in each direction.
 */
#include "content/scenery/terrain.h"

namespace qv {
namespace {

int CellOf(const std::vector<float>& lines, float value) {
  return std::clamp(int(std::ranges::upper_bound(lines, value) - lines.begin()) - 1, 0, int(lines.size()) - 2);
}

// The first and the last line of the cells whose middles lie in [from, to).
IVec2 LinesWithin(const std::vector<float>& lines, float from, float to) {
  const auto firstCellFrom = [&](float value) {
    int cell = 0;
    while (cell + 1 < std::ssize(lines) && (lines[cell] + lines[cell + 1]) / 2 < value) ++cell;
    return cell;
  };
  return {firstCellFrom(from), firstCellFrom(to)};
}

}  // namespace

Terrain::Terrain(std::vector<float> xLines, std::vector<float> zLines, const Relief& relief)
    : xs(std::move(xLines)), zs(std::move(zLines)) {
  for (float z : zs) {
    // x runs fastest, which is the order that Point's index relies on.
    for (float x : xs) heights.push_back(relief({x, z}));
  }
}

float Terrain::HeightAt(Vec2 place) const {
  const IVec2 cell{CellOf(xs, place.x), CellOf(zs, place.y)};
  const Vec3 first = Point(cell), last = Point(cell + 1);
  const float u = InverseLerp(first.x, last.x, place.x), v = InverseLerp(first.z, last.z, place.y);
  // The larger of u and v tells which triangle holds the place, and so which third corner counts.
  // For heights 0, 2 and 3 at first, corner and last, u = 0.75 and v = 0.25 give 2 * 0.75 + 1 *
  // 0.25 = 1.75.
  const float corner = Point(cell + (u > v ? IVec2(1, 0) : IVec2(0, 1))).y;
  return first.y + (corner - first.y) * std::max(u, v) + (last.y - corner) * std::min(u, v);
}

MeshBuilder Terrain::Skin(const Rect& area, const Cover& cover, Facets facets) const {
  const IVec2 columns = LinesWithin(xs, area.min.x, area.max.x), rows = LinesWithin(zs, area.min.y, area.max.y);
  const auto across = uint32_t(columns.y - columns.x + 1);
  MeshBuilder skin;
  for (IVec2 node{0, rows.x}; node.y <= rows.y; ++node.y) {
    for (node.x = columns.x; node.x <= columns.y; ++node.x) {
      const auto here = uint32_t(skin.vertices.size());
      const Vec3 point = Point(node), normal = Normal(node);
      skin.vertices.push_back({point, normal, {}, {facets == Facets::Smooth ? cover(point, normal) : kWhite}});
      // A node closes the cell behind it, so the first row and column only supply vertices.
      if (node.x == columns.x || node.y == rows.x) continue;
      skin.indices.insert(skin.indices.end(),
                          {here - across - 1, here - 1, here, here - across - 1, here, here - across});
    }
  }
  if (facets == Facets::Smooth) return skin;

  MeshBuilder faceted;
  for (size_t i = 0; i < skin.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return skin.vertices[skin.indices[i + n]].position; };
    const Vec3 a = corner(0), b = corner(1), c = corner(2);
    // Each triangle gets corners of its own and one colour, taken at its centre with its true
    // normal; the white given above is dropped.
    faceted.Triangle(a, b, c, {cover((a + b + c) / 3.f, glm::normalize(glm::cross(b - a, c - a)))});
  }
  return faceted;
}

Vec3 Terrain::Point(IVec2 node) const {
  node = glm::clamp(node, {}, IVec2(xs.size(), zs.size()) - 1);
  return {xs[node.x], heights[node.y * xs.size() + node.x], zs[node.y]};
}

Vec3 Terrain::Normal(IVec2 node) const {
  // The neighbours may lie outside the area being skinned, so adjoining skins agree along their
  // seam. At the grid's border, clamping makes the slope one-sided.
  const auto slope = [&](IVec2 step) { return Point(node + step) - Point(node - step); };
  return glm::normalize(glm::cross(slope({0, 1}), slope({1, 0})));
}

std::vector<float> EvenLines(float from, float to, int cells) {
  std::vector<float> lines;
  // Each line is worked out from `from` rather than summed, so errors do not build up. `cells`
  // must be at least 1; 0 to 100 in 4 cells gives 0, 25, 50, 75, 100.
  for (int line = 0; line <= cells; ++line) lines.push_back(from + (to - from) * float(line) / float(cells));
  return lines;
}

}  // namespace qv
