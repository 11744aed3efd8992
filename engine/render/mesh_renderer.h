#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace qv {

// Draws a mesh at its object while enabled. Each slot is one draw.
class MeshRenderer : public Component {
 public:
  struct Slot {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
  };

  std::vector<Slot> slots;

  // Drawn only between these distances from the camera to its bounds: two renderers make a near and a far model.
  // The distances are those of the default quality level; others stretch or shrink them.
  float visibleFrom = 0;
  float visibleTo = INFINITY;
  int minQuality = 0;  // left out at quality levels below this
  Vec3 facing{0};      // of a flat card, in its object's space: seen from behind, it is left out

  std::array<float, kLampCircuits> lamps{1};  // how brightly each circuit glows; only circuit 0 starts on

  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  // This renderer's own copy of a slot's material, made on first use, so that a change shows nowhere else.
  Material& OwnMaterial(int slot = 0);

  Bounds LocalBounds() const;
  Bounds WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> ownMaterials;  // by slot
};

}  // namespace qv
