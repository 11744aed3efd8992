#pragma once

#include <vector>

#include "engine/render/portrait.h"
#include "engine/scene/object.h"

namespace qv {

// A racing driver, with the renderers that a suit is put on. Each has one slot.
struct DriverFigure {
  // What the driver holds.
  struct Controls {
    Object &leftGrip, &rightGrip, &gearLever, &gearKnob;
  };

  Object& root;
  std::vector<MeshRenderer*> helmet, body;

  // Both add a child to `parent`. The first has its eyes at `eye`; the second stands on y = 0 and faces +z.
  static DriverFigure Seated(Object& parent, Vec3 eye, const Controls& controls);
  static DriverFigure Standing(Object& parent);
};

// Materials for a figure, in a main colour and that of the stripes.
Material SuitMaterial(Color main, Color stripes);
Material HelmetMaterial(Color main, Color stripes);

// From the waist up, for a square picture.
Portrait DriverPortrait(std::shared_ptr<Material> suit, std::shared_ptr<Material> helmet);

}  // namespace qv
