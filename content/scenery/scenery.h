#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace qv {

// Where and how a thing is put down.
struct Siting {
  Vec3 position;
  float yaw = 0;
  float scale = 1;
  Color tint = kWhite;

  // As nature would: turned any way, sized between the two scales, and each a little different in colour.
  static Siting Natural(Vec3 position, Vec2 scale, RandomStream& random);
};

// A tree, a street or a whole stretch of roadside while it is being put together. Small ones are put into large ones,
// and a large one is baked into a SceneryModel of a few draws.
struct Scenery {
  struct Solid {
    Vec3 centre;
    Vec3 size;
    Quat rotation;
  };

  // Its light is baked into the vertices around it.
  struct Lamp {
    Vec3 position;
    Color color;
    float intensity;  // daylight is 1
    float range;      // metres
    float glare = 0;  // the radius of its flare
    bool lightsCars = false;
  };

  struct MovingPart {
    enum class Motion { Slew, Spin };  // about its y axis; about its x axis

    std::shared_ptr<Mesh> mesh;
    Motion motion;
    Siting siting;
  };

  MeshBuilder ground;     // headlights fall on it per pixel
  MeshBuilder body;       // seen from any distance
  MeshBuilder detail;     // seen from near by
  MeshBuilder standIn;    // seen in place of the detail from far away
  MeshBuilder facades;    // see facades.h
  MeshBuilder lettering;  // see lettering.h
  MeshBuilder water;
  MeshBuilder floor;  // never drawn: slopes to drive on

  std::vector<Solid> solids;
  std::vector<Lamp> lamps;
  std::vector<std::vector<Vec3>> shadowCasters;  // each the corners of something convex
  std::vector<MovingPart> movingParts;

  void Put(const Scenery& thing, const Siting& siting = {});

  // For a box that stands on `foot`.
  void MakeSolid(Vec3 foot, Vec3 size);
  void CastShadow(Vec3 foot, Vec3 size);
  void Occupy(Vec3 foot, Vec3 size);  // both
  void OccupyRound(Vec3 foot, float radius, float height);

  // As it looks from far away, for what nobody comes close to.
  Scenery Distant() const;
};

// `count` of a kind, each from a seed of its own.
std::vector<Scenery> Variants(int count, const std::function<Scenery(int seed)>& make);
std::vector<Scenery> Distant(std::vector<Scenery> things);

}  // namespace qv
