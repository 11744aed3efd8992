/*
 * Puts small sceneries into larger ones and records what is solid and what casts a shadow. Put is
 * the centre of it: it carries each mesh layer, solid, lamp, shadow caster and moving part of one
 * Scenery into the space of another, so things can be nested to any depth. The other methods add
 * to the same lists or derive simpler copies.
 */
#include "content/scenery/scenery.h"

namespace qv {

// Red varies on its own while green and blue share the shade, so colours drift warmer or cooler.
// Values in braces are drawn from left to right, so a stream in the same state gives the same
// siting.
Siting Siting::Natural(Vec3 position, Vec2 scale, RandomStream& random) {
  const float shade = random.Range(0.82f, 1.1f);
  return {position,
          random.Range(0.f, 360.f),
          random.Range(scale.x, scale.y),
          {shade * random.Range(0.9f, 1.15f), shade, shade}};
}

// `thing` must not be this very scenery, as the loops append to the lists they would be reading.
// The tint touches only copied vertices, and lamps keep their range and glare whatever the scale.
void Scenery::Put(const Scenery& thing, const Siting& siting) {
  const Quat turn = Euler(0, siting.yaw, 0);
  const Mat4 placement = Placement(siting.position, turn, Vec3(siting.scale));
  const auto placed = [&](Vec3 point) { return Vec3(placement * Vec4(point, 1)); };

  for (MeshBuilder Scenery::*layer : {&Scenery::ground, &Scenery::body, &Scenery::detail, &Scenery::standIn,
                                      &Scenery::facades, &Scenery::lettering, &Scenery::water, &Scenery::floor}) {
    if ((thing.*layer).indices.empty()) continue;
    MeshBuilder& mesh = this->*layer;
    // Marks where the new vertices begin, so that those already here are not tinted again.
    const size_t first = mesh.vertices.size();
    mesh.Append(thing.*layer, placement);
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first))
      vertex.surface.color = vertex.surface.color * siting.tint;
  }
  for (const Solid& solid : thing.solids) {
    // Scale is uniform, so a box stays a box; its own rotation applies first, then the turn.
    solids.push_back({placed(solid.centre), solid.size * siting.scale, turn * solid.rotation});
  }
  for (Lamp lamp : thing.lamps) {
    lamp.position = placed(lamp.position);
    lamps.push_back(lamp);
  }
  for (const std::vector<Vec3>& caster : thing.shadowCasters) {
    for (Vec3& corner : shadowCasters.emplace_back(caster)) corner = placed(corner);
  }
  for (MovingPart part : thing.movingParts) {
    part.siting = {placed(part.siting.position), part.siting.yaw + siting.yaw, part.siting.scale * siting.scale};
    movingParts.push_back(std::move(part));
  }
}

void Scenery::MakeSolid(Vec3 foot, Vec3 size) { solids.push_back({foot + kUp * size.y / 2.f, size}); }

void Scenery::CastShadow(Vec3 foot, Vec3 size) {
  std::vector<Vec3>& corners = shadowCasters.emplace_back();
  for (float x : {-0.5f, 0.5f}) {
    for (float z : {-0.5f, 0.5f})
      corners.insert(corners.end(), {foot + size * Vec3(x, 0, z), foot + size * Vec3(x, 1, z)});
  }
}

void Scenery::Occupy(Vec3 foot, Vec3 size) {
  MakeSolid(foot, size);
  CastShadow(foot, size);
}

// With radius 1 the planks' flat ends lie 0.96 out and the corners 1.04. All corners go into one
// caster, for one shadow instead of four overlapping ones.
void Scenery::OccupyRound(Vec3 foot, float radius, float height) {
  // Four planks crossed make an octagon, with no corner to catch a car.
  const Vec3 plank{1.92f * radius, height, 0.795f * radius};
  std::vector<Vec3>& corners = shadowCasters.emplace_back();
  for (float yaw : {0.f, 45.f, 90.f, 135.f}) {
    const Quat turn = Euler(0, yaw, 0);
    solids.push_back({foot + kUp * height / 2.f, plank, turn});
    for (float x : {-radius, radius})
      corners.insert(corners.end(), {foot + turn * Vec3(x, 0, 0), foot + turn * Vec3(x, height, 0)});
  }
}

// Solids, lamps, shadows, lettering, ground, water and floor are all dropped.
Scenery Scenery::Distant() const {
  Scenery distant{.body = body, .facades = facades, .movingParts = movingParts};
  distant.body.Append(standIn);
  return distant;
}

// Seeds start at 1, so element 0 comes from seed 1.
std::vector<Scenery> Variants(int count, const std::function<Scenery(int seed)>& make) {
  std::vector<Scenery> variants;
  for (int seed = 1; seed <= count; ++seed) variants.push_back(make(seed));
  return variants;
}

std::vector<Scenery> Distant(std::vector<Scenery> things) {
  for (Scenery& thing : things) thing = thing.Distant();
  return things;
}

}  // namespace qv
