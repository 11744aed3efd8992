/*
 * Builds flat pieces of room as meshes and bakes their light by calling a paint function once for
 * each vertex. The shape is made first and painted afterwards, so colours blend between vertices,
 * and the number of cells or bands decides how fine a gradient can be. AddUnlit then hangs a mesh
 * under the room with an unlit, fogless material of its own.
 */
#include "content/scenes/garage/room_kit.h"

#include "content/scenery/lettering.h"

namespace qv::RoomKit {
namespace {

constexpr int kRingSides = 72;

MeshBuilder Painted(MeshBuilder mesh, const Paint& paint) {
  for (Vertex& vertex : mesh.vertices) vertex.surface.color = paint(vertex.position);
  return mesh;
}

}  // namespace

MeshBuilder Sheet(Vec2 from, Vec2 to, float z, IVec2 cells, const Paint& paint) {
  MeshBuilder::Rows rows(cells.y + 1);
  for (int y = 0; y <= cells.y; ++y) {
    // Both ends are included, so {22, 1} cells give 2 rows of 23 points. The cell counts are
    // divisors here, and neither may be zero.
    for (int x = 0; x <= cells.x; ++x) rows[y].emplace_back(glm::mix(from, to, Vec2(x, y) / Vec2(cells)), z);
  }
  MeshBuilder sheet;
  sheet.Grid(rows, Surface{});
  return Painted(std::move(sheet), paint);
}

MeshBuilder Sheet(Vec2 from, Vec2 to, float z, Color color) {
  return Sheet(from, to, z, {1, 1}, [=](Vec3) { return color; });
}

MeshBuilder Ring(float inner, float outer, float y, int bands, const Paint& paint) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= bands; ++i) profile.emplace_back(Lerp(outer, inner, float(i) / float(bands)), y);
  MeshBuilder ring;
  ring.Lathe(profile, kRingSides, Surface{});
  return Painted(std::move(ring), paint);
}

MeshRenderer& AddUnlit(Object& room, std::string name, const MeshBuilder& mesh) {
  auto material = std::make_shared<Material>(Material{.name = name, .shading = Shading::Unlit, .fogged = false});
  return room.AddChild(std::move(name)).Add<MeshRenderer>(mesh.Build(), std::move(material));
}

void AddSign(Object& room, std::string_view text, Vec2 size, Color ink, const Mat4& placement) {
  Scenery board;
  Kit::Write(board, text, {}, size, {ink});
  MeshBuilder sign;
  sign.Append(board.lettering, placement);
  // AddUnlit makes a new material for each call, so blending and texture are changed for this sign
  // alone.
  Material& material = *AddUnlit(room, "Sign", sign).slots[0].material;
  material.blend = Blend::Alpha;
  material.texture = Kit::LetteringTexture();
}

}  // namespace qv::RoomKit
