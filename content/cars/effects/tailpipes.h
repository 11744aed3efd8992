#pragma once

#include "engine/scene/object.h"

namespace qv {

class KVS_Exhaust;

// The flame's shader and the sounds of a tailpipe's own flame.
void RegisterFlames();

// A tailpipe that ends at that place on the car and points back, with its smoke and a flame of its own. The pipes of
// one car share the smoke among them.
KVS_Exhaust& AddTailpipe(Object& car, Vec3 mouth, int index, int pipes);

}  // namespace qv
