/*
 * Builds solids and surfaces and checks them by geometry instead of by lists of vertices. Volume
 * and NormalsAgreeWithFaces go through the triangles to test winding, closure and normals, and the
 * later tests count shared vertices and look for a seam.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Positive only if the triangles close a solid and face outwards.
float Volume(const MeshBuilder& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // The signed volume of the tetrahedron from the origin to the triangle. What lies between the
    // origin and the solid is added once and taken away once, so the solid may stand anywhere.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

bool NormalsAgreeWithFaces(const MeshBuilder& mesh) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
    const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    for (size_t k = 0; k < 3; ++k) {
      // Leaves room for normals smoothed over a curve, up to about 25 degrees from the face.
      if (glm::dot(glm::normalize(face), corner(k).normal) < 0.9f) return false;
    }
  }
  return true;
}

TEST(MeshBuilder, SolidsFaceOutwardsAndHoldTheirVolume) {
  struct Case {
    const char* name;
    float volume;
    void (*build)(MeshBuilder&);
  };

  const Case cases[] = {
      {"box", 24,
       [](MeshBuilder& m) {
         m.Box({5, 1, 0}, {2, 3, 4}, {});
       }},
      {"capped cylinder", 2 * kPi,
       [](MeshBuilder& m) {
         m.Lathe({{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 64, {});
       }},
      {"concave outline", 6,
       [](MeshBuilder& m) {
         // An L of area 3, drawn out over a depth of 2.
         m.Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1, 3, {});
       }},
      {"clockwise and backwards", 1,
       [](MeshBuilder& m) {
         m.Extrude({{0, 0}, {0, 1}, {1, 0}}, 3, 1, {});
       }},
      {"pipe, less its open ends", 2 * kPi,
       [](MeshBuilder& m) {
         // The sides alone give 2π of the full 3π. The end at z = 0 would add nothing and the one
         // at z = 3 the missing π.
         m.Tube({{0, 0, 0}, {0, 0, 3}}, 1, 64, {});
       }},
      {"mirrored box", 2,
       [](MeshBuilder& m) {
         m.Box({3, 0, 0}, Vec3(1), {});
         // Mirroring turns triangles inside out unless their order is reversed, and the copy's
         // volume would then cancel the first.
         m.MirrorX();
       }},
  };
  for (const Case& solid : cases) {
    MeshBuilder mesh;
    solid.build(mesh);
    EXPECT_NEAR(Volume(mesh), solid.volume, 0.02f) << solid.name;
    EXPECT_TRUE(NormalsAgreeWithFaces(mesh)) << solid.name;
  }
}

TEST(MeshBuilder, AGridSharesVerticesExceptWhereTheSurfaceChanges) {
  const MeshBuilder::Rows rows{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}};
  MeshBuilder plain, striped;
  plain.Grid(rows, Surface{});
  striped.Grid(rows, [](int, int column) { return Surface{.color = column ? kBlack : kWhite}; });
  EXPECT_EQ(plain.vertices.size(), 6u);
  // The middle column's two vertices are doubled, one pair for each colour.
  EXPECT_EQ(striped.vertices.size(), 8u);
  EXPECT_EQ(plain.vertices[0].normal, kUp);
}

TEST(MeshBuilder, ALatheShowsNoSeam) {
  MeshBuilder pipe;
  pipe.Lathe({{1, 0}, {1, 1}}, 6, {});
  for (const Vertex& vertex : pipe.vertices) {
    // The radius is 1, so a vertex's offset from the axis is itself the right normal, also where
    // the last side meets the first.
    EXPECT_LT(glm::distance(vertex.normal, Vec3(vertex.position.x, 0, vertex.position.z)), 1e-4f);
  }
}

}  // namespace
}  // namespace qv
