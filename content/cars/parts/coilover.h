#pragma once

#include "engine/ui/image.h"

namespace qv {

// A spring over its damper.
Sprite SuspensionPicture();

}  // namespace qv
