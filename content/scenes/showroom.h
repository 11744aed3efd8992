#pragma once

#include "engine/scene/scene.h"

namespace qv {

// The round hall where the player's car stands, at the origin, with its light.
Object& AddShowroom(Scene& scene);

}  // namespace qv
