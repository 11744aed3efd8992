#pragma once

#include <span>
#include <vector>

#include "content/scenery/scenery.h"
#include "content/scenery/shadows.h"
#include "engine/render/portrait.h"

namespace qv {

// Bakes the light of these lamps into a mesh that is otherwise lit by that atmosphere.
void BakeLamps(MeshBuilder& mesh, std::span<const Scenery::Lamp> lamps, const Atmosphere& air);

// Scenery made ready to be drawn and run into. All that is built from one model shares its meshes.
class SceneryModel {
 public:
  struct Setting {
    Atmosphere air;
    bool night = false;
    bool grainyGround = false;               // where it is driven on, so that speed shows
    float detailReach = 170;                 // metres
    std::vector<Scenery::Lamp> lampsAround;  // its neighbours', in its own space
    Kit::ShadedGround shadedGround;
  };

  SceneryModel(Scenery scenery, const Setting& setting);

  // Gives `root` children that show it.
  void Show(Object& root) const;

  // Gives `root` children on Layer::Barrier and Layer::Asphalt that make it solid.
  void Solidify(Object& root) const;

  void AddTo(Portrait& portrait, Vec3 position = {}) const;

 private:
  struct Draw {
    const char* name;
    MeshRenderer::Slot slot;
    float visibleFrom = 0;
    float visibleTo = INFINITY;
  };

  std::vector<Draw> draws;
  std::shared_ptr<Mesh> floor;
  std::vector<Scenery::Solid> solids;
  std::vector<Scenery::Lamp> liveLamps;  // those that do more than was baked
  std::vector<Scenery::MovingPart> movingParts;
};

}  // namespace qv
