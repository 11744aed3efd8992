#pragma once

#include "engine/render/environment.h"
#include "engine/render/passes/quality.h"

namespace qv {

// Draws the stars, and under them the dome with its sun and clouds.
void DrawSky(const Atmosphere& atmosphere, const Quality& quality);

}  // namespace qv
