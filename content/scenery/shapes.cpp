/*
 * Adds boxes, struts, sheets, lathed forms, lumps and roofs to a mesh that the caller owns. Each
 * function works out corners or rows of points and hands them to the MeshBuilder, except Beam,
 * which writes its own vertices and indices. New parts go after what the mesh already holds and
 * leave it as it was. Shade is the exception: it recolours the whole mesh, so its place among the
 * calls matters.
 */
#include "content/scenery/shapes.h"

#include "engine/core/random.h"

namespace qv::Kit {
namespace {

constexpr float kShadeAtFoot = 0.8f;

}  // namespace

void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size, const Surface& surface) {
  const Vec3 up = kUp * size.y;
  for (Vec3 out : {kRight, -kRight, kForward, -kForward}) {
    const Vec3 middle = foot + out * size / 2.f, right = glm::cross(out, kUp) * size / 2.f;
    mesh.Quad(middle - right, middle - right + up, middle + right + up, middle + right, surface);
    // The first and last of the four vertices just added are the foot corners; darkening only
    // these fades the wall from full colour at the top to 0.8 at the ground.
    for (size_t back : {1, 4})
      mesh.vertices[mesh.vertices.size() - back].surface.color = surface.color.Shaded(kShadeAtFoot);
  }
  Patch(mesh, foot + up, {size.x, size.z}, surface);
}

void Beam(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness, const Surface& surface, int sides) {
  const Vec3 along = NormalizedOrZero(to - from);
  // A helper axis nearly parallel to the beam would give a cross product close to zero, so steep
  // beams use kForward instead of kUp. The two ends must differ, or there is no direction to work
  // from.
  const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? kUp : kForward));
  const Vec3 round = glm::cross(across, along);
  const auto first = uint32_t(mesh.vertices.size());
  for (int side = 0; side < sides; ++side) {
    // The half step turns a four-sided beam so that its faces, not its edges, look along `across`
    // and `round`.
    const float angle = 2 * kPi * (float(side) + 0.5f) / float(sides);
    const Vec3 out = across * std::cos(angle) + round * std::sin(angle);
    for (Vec3 end : {from, to}) mesh.vertices.push_back({end + out * (thickness * 0.6f), out, {}, surface});
    // Each side owns two vertices, and the remainder joins the last side to the first: with 4
    // sides, side 3 starts at first + 6 and its neighbour at first + 0. The ends stay open.
    const uint32_t here = first + 2 * side, next = first + 2 * ((side + 1) % sides);
    mesh.indices.insert(mesh.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
  }
}

void Panel(MeshBuilder& mesh, Vec3 centre, Vec2 size, const Surface& surface) {
  const Vec3 right = kRight * size.x / 2.f, up = kUp * size.y / 2.f;
  mesh.Quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up, surface);
}

void Patch(MeshBuilder& mesh, Vec3 centre, Vec2 size, const Surface& surface) {
  const Vec3 right = kRight * size.x / 2.f, ahead = kForward * size.y / 2.f;
  mesh.Quad(centre - right - ahead, centre - right + ahead, centre + right + ahead, centre + right - ahead, surface);
}

void Turned(MeshBuilder& mesh, Vec3 foot, const std::vector<Vec2>& profile, int sides, const Surface& surface,
            Facets facets) {
  // Lathe turns about its own origin, so the form is built apart and then moved to `foot`.
  MeshBuilder turned;
  turned.Lathe(profile, sides, surface, facets);
  mesh.Append(turned, Placement(foot));
}

void Lump(MeshBuilder& mesh, Vec3 centre, Vec3 radii, int sides, const Surface& surface, float seed) {
  const int bands = std::max(3, (sides + 1) / 2);
  MeshBuilder::Rows rows(bands + 1);
  for (int band = 0; band <= bands; ++band) {
    const float latitude = kPi * (float(band) / float(bands) - 0.5f);
    for (int side = 0; side <= sides; ++side) {
      // `side % sides` makes the last column repeat the first, dent included, so the seam closes.
      // Each band is also twisted by 0.4 of a side against the one below.
      const float angle = 2 * kPi * (float(side % sides) + 0.4f * float(band)) / float(sides);
      const Vec3 out{std::cos(latitude) * std::cos(angle), std::sin(latitude), std::cos(latitude) * std::sin(angle)};
      const float dent = 0.25f * Noise(seed + out.x * 2.3f + out.y * 1.7f, out.z * 2.3f - out.y);
      rows[band].push_back(centre + out * radii * (1 + dent));
    }
  }
  const size_t first = mesh.vertices.size();
  mesh.Grid(rows, surface, Facets::Flat);
  for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
    // Before dents, the shade runs from 0.76 at the bottom through 0.92 in the middle to 1.08 at
    // the top. Starting at `first` spares older parts of the mesh.
    vertex.surface.color = surface.color.Shaded(0.92f + 0.16f * (vertex.position.y - centre.y) / radii.y);
  }
}

void Sweep(MeshBuilder& mesh, const std::vector<Vec2>& section, float length, int steps, const Surface& surface) {
  MeshBuilder::Rows rows(steps + 1);
  for (int step = 0; step <= steps; ++step) {
    for (Vec2 point : section) rows[step].emplace_back(point, length * float(step) / float(steps));
  }
  // Every edge of the section gets a grid of its own, so neighbouring faces share no vertices and
  // the corners can stay sharp. A section of n points gives n - 1 strips.
  for (size_t i = 0; i + 1 < section.size(); ++i) {
    MeshBuilder::Rows strip;
    for (const std::vector<Vec3>& row : rows) strip.push_back({row[i], row[i + 1]});
    mesh.Grid(strip, surface);
  }
}

void Roof(MeshBuilder& mesh, Vec3 eaves, Vec3 size, float hip, const Surface& tiles, const Surface& gables) {
  // Both `right` and `front` change sign with `side`, so the second pass is the first given a half
  // turn. With size.x 10 and hip 2, the ridge ends 3 from the middle.
  for (float side : {-1.f, 1.f}) {
    const Vec3 right = kRight * (side * size.x / 2), front = -kForward * (side * size.z / 2);
    const Vec3 top = eaves + kUp * size.y, ridge = right - kRight * (side * hip);
    mesh.Quad(eaves + front - right, top - ridge, top + ridge, eaves + front + right, tiles);
    mesh.Triangle(eaves + front + right, top + ridge, eaves - front + right, hip > 0 ? tiles : gables);
  }
  const Vec3 right = kRight * size.x / 2.f, ahead = kForward * size.z / 2.f;
  // The corners run the opposite way to those in Patch, so this sheet faces down and closes the
  // roof from below.
  mesh.Quad(eaves - right - ahead, eaves + right - ahead, eaves + right + ahead, eaves - right + ahead, gables);
}

void Shade(MeshBuilder& mesh, const std::function<float(Vec3)>& shadeAt) {
  for (Vertex& vertex : mesh.vertices) vertex.surface.color = vertex.surface.color.Shaded(shadeAt(vertex.position));
}

}  // namespace qv::Kit
