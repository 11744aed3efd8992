#pragma once

#include "content/ui/screens.h"

namespace qv {

// The drawer with the free gifts, and its handle on the right edge. Add it last to the screen that it covers. Returns
// what opens it.
Action AddMoreOptions(const Widget& screen);

}  // namespace qv
