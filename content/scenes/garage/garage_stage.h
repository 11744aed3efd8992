#pragma once

#include "content/ui/screens.h"

namespace qv {

class CarSelectionMenu;
class GarageCamera;
class GarageScreenManager;

// The home scene behind its screens: what those screens show, and what they show it with.
struct GarageStage {
  CarSelectionMenu& cars;
  GarageCamera& camera;
  Object& carTarget;
  Object& driver;
};

// The menu that keeps a car at the origin, the ground under it, and the driver beside it.
CarSelectionMenu& AddCarStand(Scene& scene);

// Both rooms, the place of the car and its driver, and the camera with the background that steers it.
GarageStage AddGarageStage(Scene& scene, const Screens& screens, GarageScreenManager& hub);

}  // namespace qv
