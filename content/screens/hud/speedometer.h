#pragma once

#include "content/ui/widget.h"

namespace qv {

// A dial beside the pedals: revs around its rim, speed and gear in its middle.
Widget AddSpeedometer(const Widget& hud);

}  // namespace qv
