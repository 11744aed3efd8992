#pragma once

#include <functional>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

// What the showroom and the service bay are both built with. Their floors and walls are not lit: the light is painted
// on their vertices, which is soft, and costs nothing.
namespace qv::RoomKit {

using Paint = std::function<Color(Vec3)>;

// An upright sheet that faces -z, in so many cells.
MeshBuilder Sheet(Vec2 from, Vec2 to, float z, IVec2 cells, const Paint& paint);
MeshBuilder Sheet(Vec2 from, Vec2 to, float z, Color color);

// A flat ring about the origin that faces up, in so many bands.
MeshBuilder Ring(float inner, float outer, float y, int bands, const Paint& paint);

MeshRenderer& AddUnlit(Object& room, std::string name, const MeshBuilder& mesh);

// Capitals that face -z.
void AddSign(Object& room, std::string_view text, Vec2 size, Color ink, const Mat4& placement);

}  // namespace qv::RoomKit
