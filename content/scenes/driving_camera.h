#pragma once

#include "engine/scene/scene.h"

namespace qv {

class CarCamera;

// The eyes and ears of a driving scene: the car camera with the game's views, its shake and its opening flight.
CarCamera& AddDrivingCamera(Scene& scene);

}  // namespace qv
