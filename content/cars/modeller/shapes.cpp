/*
 * Makes small closed or flat meshes for car parts, and picks from or measures meshes that exist
 * already. Each maker returns a mesh of its own about the origin, which the caller then places.
 * Pebble goes through Turned, which lathes a profile upright and then tips it onto its axis.
 */
#include "content/cars/modeller/shapes.h"

#include "content/cars/modeller/finishes.h"

namespace qv {

MeshBuilder MirrorGlass(Vec2 size, float lift) {
  constexpr Vec2 kBulge{0.2f, 0.14f};
  const Vec2 half = size / 2.f;
  MeshBuilder glass;
  glass.Quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, Finish::kMirror);
  for (Vertex& vertex : glass.vertices) {
    // The corners stand at -1 or 1 after the division, so the normals lean by up to 0.2 sideways
    // and 0.14 up or down, and blend across the flat quad between.
    vertex.normal = glm::normalize(Vec3(Vec2(vertex.position) / half * kBulge + Vec2(0, lift), -1));
  }
  return glass;
}

// The bevel must be less than half the smallest side, or `core` turns negative and the corners
// change places. Vertex 3 * corner + axis lies on the side that faces along that axis, and bits 0,
// 1 and 2 of the corner tell its sign in x, y and z.
MeshBuilder BevelledBox(Vec3 size, float bevel, const Surface& surface) {
  const Vec3 core = size / 2.f - bevel;
  // Each corner has one vertex for each of the three sides that meet there.
  MeshBuilder mesh;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal;
      normal[axis] = sign[axis];
      mesh.vertices.push_back({core * sign + normal * bevel, normal, {}, surface});
    }
  }
  const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto at = [&](uint32_t index) { return mesh.vertices[index].position; };
    // The box surrounds the origin, so a triangle that faces outwards has a normal pointing away
    // from it. Others are turned over, which lets the calls below ignore winding.
    if (glm::dot(glm::cross(at(b) - at(a), at(c) - at(a)), at(a)) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  const auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  };
  for (uint32_t corner = 0; corner < 8; ++corner) {
    triangle(3 * corner, 3 * corner + 1, 3 * corner + 2);
    for (uint32_t axis = 0; axis < 3; ++axis) {
      const uint32_t second = (axis + 1) % 3, third = (axis + 2) % 3, u = 1 << second, v = 1 << third;
      // Only the corner with both bits clear starts a side, so each of the six is made once. The
      // test on `other` does the same for the twelve edges.
      if (!(corner & (u | v))) {
        quad(3 * corner + axis, 3 * (corner | u) + axis, 3 * (corner | u | v) + axis, 3 * (corner | v) + axis);
      }
      if (const uint32_t other = corner | 1 << axis; other != corner) {
        quad(3 * corner + second, 3 * other + second, 3 * other + third, 3 * corner + third);
      }
    }
  }
  return mesh;
}

MeshBuilder Pebble(Vec3 size, const Surface& surface, int sides) {
  MeshBuilder mesh;
  // The profile is one unit high and about one across, so scaling by `size` gives nearly the
  // finished measurements.
  mesh.Append(Turned({{0, -0.5f}, {0.4f, -0.44f}, {0.52f, -0.15f}, {0.5f, 0.2f}, {0.34f, 0.45f}, {0, 0.5f}}, kUp, sides,
                     surface),
              Placement({}, {}, size));
  return mesh;
}

MeshBuilder Turned(const std::vector<Vec2>& profile, Vec3 axis, int sides, const Surface& surface) {
  MeshBuilder upright, turned;
  upright.Lathe(profile, sides, surface);
  turned.Append(upright, Placement({}, Quat(kUp, axis)));
  return turned;
}

MeshBuilder Select(const MeshBuilder& mesh, const std::function<bool(const Surface&)>& wanted) {
  MeshBuilder selection;
  std::vector<int> renumbered(mesh.vertices.size(), -1);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    if (!wanted(mesh.vertices[i].surface)) continue;
    renumbered[i] = int(selection.vertices.size());
    selection.vertices.push_back(mesh.vertices[i]);
  }
  for (const uint32_t index : mesh.indices) {
    // Indices are copied singly, so a triangle stays whole only if its three vertices get the same
    // answer from `wanted`. Vertices that share a surface do.
    if (renumbered[index] >= 0) selection.indices.push_back(uint32_t(renumbered[index]));
  }
  return selection;
}

Bounds BoundsOf(const MeshBuilder& mesh) {
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Include(vertex.position);
  return bounds;
}

}  // namespace qv
