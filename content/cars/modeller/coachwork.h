#pragma once

#include <vector>

#include "content/cars/modeller/car_design.h"

namespace qv {

enum class Detail {
  Far,   // a few hundred triangles
  Near,  // traffic: everything is drawn on the surface, and the glass hides the cabin
  Full,  // a player's car: openings have depth, and there is room inside
};

// The places on a body where other things are fixed. Those that come in pairs give the right one.
struct CarMounts {
  Pose frontPlate, rearPlate;  // each looks into the car, the way its reader does
  std::vector<Vec3> exhausts;  // all of them
  Vec3 headLamp, tailLamp;
  Vec3 doorMirror;  // the middle of its glass
  Vec3 popUpHinge;
  Bounds body;  // without mirrors and other small things that stand out
};

// A vehicle's bodywork, without wheels, seats or dashboard.
struct Coachwork {
  static constexpr Vec2 kPlateSize{0.46f, 0.11f};
  static constexpr Vec2 kDoorMirrorSize{0.15f, 0.075f};
  static constexpr float kPopUpPitch = -42;  // of a raised lamp

  MeshBuilder mesh;
  // Of a full car only, and not in `mesh`: the inside of the roof and its pillars, and their unpainted outside.
  MeshBuilder lining, cabinTrim;
  MeshBuilder popUpLamp;  // the right one, shut, about its hinge
  CarMounts mounts;
};

Coachwork BuildCoachwork(const CarDesign& design, Detail detail);

// The sunken part of the cabin, in which the seats stand.
struct Cockpit {
  float front, rear;  // z
  float halfWidth;
  float ledge;  // y of the window sill beside the driver
  float floor;
  Vec3 eye;

  float stretch;  // of the cabin above the ledge as the driver sees it, or a low car's windscreen would be a slit

  explicit Cockpit(const CarDesign& design);

  float Stretched(float y) const { return ledge + (y - ledge) * stretch; }
};

}  // namespace qv
