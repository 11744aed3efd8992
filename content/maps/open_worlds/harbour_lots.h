#pragma once

#include "content/maps/open_worlds/world_plan.h"

namespace qv {

// The square of ground between four streets of the harbour town.
inline constexpr float kLotSize = 60;

// Fills the lot around `centre` with what its letter on the town's plan stands for.
void BuildLot(WorldPlan& plan, char letter, Vec3 centre);

}  // namespace qv
