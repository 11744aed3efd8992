#pragma once

#include "engine/scene/scene.h"

namespace qv {

// A fireball, its smoke and its bang. It removes itself.
Template Explosion();

}  // namespace qv
