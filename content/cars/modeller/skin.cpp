/*
 * Keeps a car's surface as faces over shared points, and cuts, recolours, sinks and pierces it
 * along outlines drawn in a projection. Points and quads come first, then Shade, which gives
 * corners their normals and makes face normals unit length, as the cutting needs. Cut is the
 * common step under Inlay, Pierce and Overlay: it splits faces along each side of an outline and
 * returns those inside. A split records its new points in `divisions`, from which Mended gives
 * them to neighbouring faces, so that no gaps open. AppendTo finally turns the faces into
 * triangles.
 */
#include "content/cars/modeller/skin.h"

#include <map>
#include <set>

namespace qv {
namespace {

constexpr float kOnLine = 0.0006f;  // a corner this close to a cut is taken to be on it
constexpr float kGrazing = 0.06f;   // a face turned further from the draughtsman than this cosine is not drawn on

// The second number goes through uint32_t so that a negative one cannot spread its sign over the
// first.
uint64_t PairKey(int a, int b) { return uint64_t(a) << 32 | uint32_t(b); }

// Two neighbouring faces run along their common edge in opposite directions, and both must find
// the same entry.
uint64_t EdgeKey(int a, int b) { return PairKey(std::min(a, b), std::max(a, b)); }

bool OnCentreLine(Vec3 position) { return std::abs(position.x) < 1e-4f; }

}  // namespace

int Skin::AddPoint(Vec3 position, Vec2 chart) {
  points.push_back({position, chart});
  return int(points.size()) - 1;
}

// The length is twice the area, and the sum also suits corners that are not quite in one plane.
// Shade relies on that length for its weights.
Vec3 Skin::AreaNormal(const std::vector<Corner>& corners) const {
  const Vec3 first = points[corners[0].point].position;
  Vec3 sum;
  for (size_t i = 2; i < corners.size(); ++i) {
    sum += glm::cross(points[corners[i - 1].point].position - first, points[corners[i].point].position - first);
  }
  return sum;
}

void Skin::AddQuad(const std::array<int, 4>& corners, int band, const Surface& surface, float tolerance) {
  const auto [a, b, c, d] = corners;
  const std::vector<Corner> quad{{a}, {b}, {c}, {d}};
  const Vec3 normal = AreaNormal(quad);
  const auto at = [&](int point) { return points[point].position; };
  // How far the middle of diagonal a-c stands above that of b-d along the normal. With a and c
  // raised by 0.01 over a flat quad it is about 0.01, and the fold goes along a-c.
  const float warp = glm::dot(NormalizedOrZero(normal), at(a) + at(c) - at(b) - at(d)) / 2;
  // Both halves of a folded quad keep the whole quad's normal. Their angles at a corner add up to
  // about the quad's own, so in Shade the fold hardly alters the quad's weight.
  const auto add = [&](std::vector<Corner> face) { faces.push_back({std::move(face), surface, normal, band}); };
  if (std::abs(warp) <= tolerance) return add(quad);
  // Along the higher diagonal, so that the quad bulges.
  add(warp > 0 ? std::vector<Corner>{{a}, {b}, {c}} : std::vector<Corner>{{a}, {b}, {d}});
  add(warp > 0 ? std::vector<Corner>{{a}, {c}, {d}} : std::vector<Corner>{{b}, {c}, {d}});
}

// Must run before any cut: the pieces that Split adds do not carry the band, and Reaches compares
// face normals as unit vectors.
void Skin::Shade() {
  std::unordered_map<uint64_t, Vec3> sums;
  for (const Face& face : faces) {
    // Large panels count for more than the bevels between them, and so stay taut.
    const Vec3 weighted = face.normal / std::sqrt(std::max(glm::length(face.normal), 1e-9f));
    for (size_t i = 0; i < face.corners.size(); ++i) {
      const auto at = [&](size_t k) { return points[face.corners[k % face.corners.size()].point].position; };
      const float angle = AngleBetween(at(i + 1) - at(i), at(i + face.corners.size() - 1) - at(i));
      // Sums are kept by point and band, so faces of one band blend smoothly while a crease stays
      // between bands. Weighting by angle keeps the count of faces at a point from pulling the
      // normal to one side.
      sums[PairKey(face.corners[i].point, face.band)] += weighted * angle;
    }
  }
  for (Face& face : faces) {
    face.normal = NormalizedOrZero(face.normal);
    for (Corner& corner : face.corners) {
      Vec3 sum = sums[PairKey(corner.point, face.band)];
      // The mirrored half would cancel the sideways part, so dropping it lets the shading run
      // across the centre without a seam.
      if (OnCentreLine(points[corner.point].position)) sum.x = 0;
      corner.normal = NormalizedOrZero(sum);
    }
  }
}

Vec2 Skin::Drawn(const Projection& projection, int point) const {
  const auto& [position, chart] = points[point];
  if (projection.IsChart()) return chart;
  return Vec2(glm::dot(position, projection.across), glm::dot(position, projection.up)) + projection.shift;
}

bool Skin::Reaches(const Projection& projection, const Face& face, const Rect& area) const {
  // Walls have a zero face normal and fail either test, so later drawings leave them alone.
  if (projection.IsChart() ? face.normal == Vec3() : glm::dot(face.normal, projection.outwards) < kGrazing)
    return false;
  Vec2 low(INFINITY), high(-INFINITY);
  bool near = false;
  for (const Corner& corner : face.corners) {
    const Vec2 drawn = Drawn(projection, corner.point);
    low = glm::min(low, drawn);
    high = glm::max(high, drawn);
    // One corner far enough out is enough; a face wholly behind `nearest` is left out, even if it
    // faces the right way.
    near |= glm::dot(points[corner.point].position, projection.outwards) >= projection.nearest;
  }
  return near && area.Overlaps({low, high});
}

// Adds `from` and the points along the edge but not `to`, which the next edge adds. It calls
// itself because the halves may be divided too: if 4-7 was divided at 9 and 4-9 at 12, it adds 4,
// 12, 9.
void Skin::AddEdge(const Corner& from, const Corner& to, std::vector<Corner>& corners) const {
  const auto division = divisions.find(EdgeKey(from.point, to.point));
  if (division == divisions.end()) return corners.push_back(from);
  const Vec3 start = points[from.point].position;
  // The place along the edge is worked out afresh since only the point is recorded; each face
  // blends its own corner normals there.
  const float share = InverseLerp(0, glm::distance(start, points[to.point].position),
                                  glm::distance(start, points[division->second].position));
  const Corner middle{division->second, Lerp(from.normal, to.normal, share)};
  AddEdge(from, middle, corners);
  AddEdge(middle, to, corners);
}

// With the points that cuts through its neighbours have put on its edges.
std::vector<Skin::Corner> Skin::Mended(const Face& face) const {
  std::vector<Corner> corners;
  corners.reserve(face.corners.size() + 2);
  for (size_t i = 0; i < face.corners.size(); ++i) {
    AddEdge(face.corners[i], face.corners[(i + 1) % face.corners.size()], corners);
  }
  return corners;
}

// Expects an edge taken from Mended, which has no entry yet, so no earlier division is
// overwritten. The blended normal may be shorter than one; AppendTo and Find normalize it.
Skin::Corner Skin::Divide(const Corner& from, const Corner& to, float share) {
  const Point a = points[from.point], b = points[to.point];
  const int point = AddPoint(Lerp(a.position, b.position, share), Lerp(a.chart, b.chart, share));
  divisions[EdgeKey(from.point, to.point)] = point;
  return {point, Lerp(from.normal, to.normal, share)};
}

// If the segment passes through the face, parts it along that line and adds the second piece as the last face.
bool Skin::Split(size_t face, const Projection& projection, Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  if (length < kOnLine ||
      !Reaches(projection, faces[face], {glm::min(from, to) - kOnLine, glm::max(from, to) + kOnLine})) {
    return false;
  }
  const Vec2 along = (to - from) / length;
  // Mended first, so that a cut begun in a neighbour goes on from the same point instead of making
  // a second one beside it.
  const std::vector<Corner> corners = Mended(faces[face]);
  std::vector<Vec2> local;  // along the segment, and to its left
  for (const Corner& corner : corners) {
    const Vec2 offset = Drawn(projection, corner.point) - from;
    const float left = Cross(along, offset);
    // Snapping to exactly zero keeps slivers from forming where a cut runs through or very near a
    // corner.
    local.emplace_back(glm::dot(along, offset), std::abs(left) < kOnLine ? 0 : left);
  }
  const Rect extent = RectAround(local);
  if (extent.min.y >= 0 || extent.max.y <= 0) return false;

  float enters = INFINITY, leaves = -INFINITY;
  for (size_t i = 0; i < local.size(); ++i) {
    const Vec2 a = local[i], b = local[(i + 1) % local.size()];
    if (a.y * b.y > 0) continue;
    const float crossing = Lerp(a.x, b.x, InverseLerp(a.y, b.y, 0));
    enters = std::min(enters, crossing);
    leaves = std::max(leaves, crossing);
  }
  // The face spans `enters` to `leaves` on the segment's line, so it is passed over when it lies
  // before the start or beyond the end. A face that is only partly reached is still split right
  // across.
  if (leaves < kOnLine || enters > length - kOnLine) return false;

  std::vector<Corner> left, right;
  for (size_t i = 0; i < corners.size(); ++i) {
    const size_t next = (i + 1) % corners.size();
    // A corner on the line goes to both pieces, and a crossed edge gives both its new point.
    // Heights of 0.03 and -0.01 put that point at 0.75 of the way.
    if (local[i].y >= 0) left.push_back(corners[i]);
    if (local[i].y <= 0) right.push_back(corners[i]);
    if (local[i].y * local[next].y >= 0) continue;
    left.push_back(Divide(corners[i], corners[next], InverseLerp(local[i].y, local[next].y, 0)));
    right.push_back(left.back());
  }
  faces[face].corners = std::move(left);
  faces.push_back({std::move(right), faces[face].surface, faces[face].normal});
  return true;
}

// Returns the faces inside the outline.
std::vector<size_t> Skin::Cut(const Projection& projection, const Outline& outline) {
  const Rect area = RectAround(outline);
  std::vector<size_t> reached;
  for (size_t face = 0; face < faces.size(); ++face) {
    if (Reaches(projection, faces[face], area)) reached.push_back(face);
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    // The count is fixed beforehand because pieces added by this side already lie along its line;
    // the next side goes through them as well.
    for (size_t k = 0, count = reached.size(); k < count; ++k) {
      if (Split(reached[k], projection, outline[i], outline[(i + 1) % outline.size()])) {
        reached.push_back(faces.size() - 1);
      }
    }
  }
  // After all sides have cut, a piece lies wholly inside or outside, so the mean of its corners
  // can speak for it.
  std::erase_if(reached, [&](size_t face) {
    Vec2 sum;
    for (const Corner& corner : faces[face].corners) sum += Drawn(projection, corner.point);
    return !Encloses(outline, sum / float(faces[face].corners.size()));
  });
  return reached;
}

void Skin::AddWall(int from, int to, int sunkFrom, int sunkTo, const Surface& surface) {
  // An edge on the centre line is where the recess runs on into the mirrored half, so it gets no
  // wall.
  if (OnCentreLine(points[from].position) && OnCentreLine(points[to].position)) return;
  std::vector<Corner> corners{{from}, {to}, {sunkTo}, {sunkFrom}};
  const Vec3 normal = NormalizedOrZero(AreaNormal(corners));
  for (Corner& corner : corners) corner.normal = normal;
  // The face normal is left unset, which is how Reaches and Lining recognise a wall.
  faces.push_back({std::move(corners), surface});
}

void Skin::Inlay(const Projection& projection, const Outline& outline, const Surface& surface, float depth,
                 const Surface& wall) {
  const std::vector<size_t> inside = Cut(projection, outline);
  for (const size_t face : inside) faces[face].surface = surface;
  if (depth == 0) return;

  std::map<int, int> sunk;
  std::set<std::pair<int, int>> edges;
  for (const size_t face : inside) {
    // Both faces at an inner edge must list the same points, or an edge divided on one side only
    // would pass for the rim and get a wall.
    std::vector<Corner> corners = Mended(faces[face]);
    for (size_t i = 0; i < corners.size(); ++i)
      edges.emplace(corners[i].point, corners[(i + 1) % corners.size()].point);
    for (Corner& corner : corners) {
      const auto [entry, isNew] = sunk.try_emplace(corner.point);
      // Inside faces share one sunk copy of each point, while the faces around the recess keep the
      // old one. The walls join the two.
      if (isNew) {
        const auto [position, chart] = points[corner.point];
        Vec3 outwards = projection.IsChart() ? corner.normal : projection.outwards;
        if (OnCentreLine(position)) outwards.x = 0;
        entry->second = AddPoint(position - outwards * depth, chart);
      }
      corner.point = entry->second;
    }
    faces[face].corners = std::move(corners);
  }
  for (const auto& [from, to] : edges) {
    // An inner edge occurs in both directions, a rim edge in one. Triangles 1-2-3 and 1-3-4 share
    // 1-3, so walls rise only on 1-2, 2-3, 3-4 and 4-1.
    if (!edges.contains({to, from})) AddWall(from, to, sunk[from], sunk[to], wall);
  }
}

void Skin::Pierce(const Projection& projection, const Outline& outline) {
  // Emptied first and erased afterwards, because erasing at once would shift the indices that Cut
  // returned.
  for (const size_t face : Cut(projection, outline)) faces[face].corners.clear();
  std::erase_if(faces, [](const Face& face) { return face.corners.empty(); });
}

// Each point moves once, along the mean of the normals that meet there, so faces stay joined.
// Where two faces meet squarely, each gains only about 0.71 of `distance` at that edge. Points
// that no face uses stay put.
void Skin::Inflate(float distance) {
  std::vector<Vec3> normals(points.size());
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) normals[corner.point] += corner.normal;
  }
  for (size_t i = 0; i < points.size(); ++i) points[i].position += NormalizedOrZero(normals[i]) * distance;
}

Skin Skin::Overlay(const Projection& projection, const Outline& outline, const Surface& surface, float lift) const {
  const Rect area = RectAround(outline);
  Skin patch;
  // All points are copied so that the indices in the faces still hold; the cuts then happen in the
  // patch and leave this skin as it was.
  patch.points = points;
  for (const Face& face : faces) {
    if (Reaches(projection, face, area)) patch.faces.push_back({face.corners, surface, face.normal});
  }
  std::vector<Face> inside;
  for (const size_t face : patch.Cut(projection, outline)) inside.push_back(std::move(patch.faces[face]));
  // The faces outside go before Inflate, so that their normals have no say in how the patch's rim
  // is lifted.
  patch.faces = std::move(inside);
  patch.divisions.clear();
  patch.Inflate(lift);
  return patch;
}

Skin Skin::Lining(const Surface& window, const Surface& surface, float thickness) const {
  Skin lining;
  lining.points = points;
  for (const Face& face : faces) {
    if (face.surface == window || face.normal == Vec3()) continue;
    // The lining starts without divisions of its own, so the points on the edges must be written
    // into its faces here.
    std::vector<Corner> corners = Mended(face);
    std::ranges::reverse(corners);
    for (Corner& corner : corners) corner.normal = -corner.normal;
    lining.faces.push_back({std::move(corners), surface, -face.normal});
  }
  // The normals have been turned round, so a positive thickness moves the lining inwards.
  lining.Inflate(thickness);
  return lining;
}

// Gives the first face in the list that covers the place, not the outermost, and nothing if none
// does.
std::optional<Skin::Spot> Skin::Find(const Projection& projection, Vec2 drawn) const {
  drawn += Vec2(2e-4f, 1e-4f);  // off the centre line and the seams between faces
  for (const Face& face : faces) {
    if (!Reaches(projection, face, {drawn - kOnLine, drawn + kOnLine})) continue;
    for (size_t i = 2; i < face.corners.size(); ++i) {
      const Corner &a = face.corners[0], &b = face.corners[i - 1], &c = face.corners[i];
      const auto offset = [&](const Corner& corner) { return Drawn(projection, corner.point) - drawn; };
      // Each weight is twice the area of the triangle opposite its corner. Dividing by their sum
      // makes them add up to one and removes the effect of winding.
      Vec3 weights(Cross(offset(b), offset(c)), Cross(offset(c), offset(a)), Cross(offset(a), offset(b)));
      weights /= weights.x + weights.y + weights.z;
      // The small allowance accepts places on a seam between triangles; a triangle with no area as
      // drawn gives weights that are not finite and is skipped.
      if (!glm::all(glm::greaterThanEqual(weights, Vec3(-1e-3f))) || !IsFinite(weights)) continue;
      return Spot{Mat3(points[a.point].position, points[b.point].position, points[c.point].position) * weights,
                  NormalizedOrZero(Mat3(a.normal, b.normal, c.normal) * weights)};
    }
  }
  return std::nullopt;
}

void Skin::AppendTo(MeshBuilder& mesh) const {
  std::unordered_multimap<int, uint32_t> made;
  const auto vertexOf = [&](const Corner& corner, const Surface& surface) {
    const Vec3 normal = NormalizedOrZero(corner.normal);
    for (auto [known, end] = made.equal_range(corner.point); known != end; ++known) {
      const Vertex& vertex = mesh.vertices[known->second];
      // Corners share a vertex when the surface matches and the normals are within about 0.8
      // degrees; otherwise the point gets another vertex, which keeps creases and colour borders
      // sharp.
      if (vertex.surface == surface && glm::dot(vertex.normal, normal) > 0.9999f) return known->second;
    }
    mesh.vertices.push_back({points[corner.point].position, normal, {}, surface});
    return made.emplace(corner.point, uint32_t(mesh.vertices.size() - 1))->second;
  };
  std::vector<uint32_t> fan;
  for (const Face& face : faces) {
    fan.clear();
    for (const Corner& corner : Mended(face)) fan.push_back(vertexOf(corner, face.surface));
    // The fan from the first corner fits convex faces, and straight cuts through a convex face
    // leave convex pieces.
    for (size_t i = 2; i < fan.size(); ++i) mesh.indices.insert(mesh.indices.end(), {fan[0], fan[i - 1], fan[i]});
  }
}

}  // namespace qv
