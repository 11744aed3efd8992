#pragma once

#include "content/ui/screens.h"

namespace qv {

// The drawer with the free gifts, and its handle on the right edge. It covers what the screen has so far. Returns
// what opens it.
Action AddMoreOptions(const Widget& screen);

}  // namespace qv
