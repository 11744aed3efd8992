#pragma once

#include "packages/vehicle/car_controller.h"

namespace qv {

// Where a car's parts are while it stands on level ground at y = 0, facing +z.
struct CarShape {
  struct Axle {
    float z;
    float halfTrack;  // from the middle of the car to the middle of a tyre
    float radius;
  };

  Axle front{1.25f, 0.76f, 0.31f};
  Axle rear{-1.25f, 0.76f, 0.31f};
  Bounds body{{-0.88f, 0.2f, -1.95f}, {0.88f, 1.4f, 2.05f}};
};

// Makes `root` a drivable car: it gains a Body, a BoxCollider and the controller, and for each wheel two children on
// its layer, the suspension and an empty `wheelModel` that the controller poses. Meshes go under the wheel models, with
// the axle along x.
CarController& RigCar(Object& root, const CarSpec& spec, const CarShape& shape);

}  // namespace qv
