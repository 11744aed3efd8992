#pragma once

#include <string_view>

#include "content/scenery/scenery.h"
#include "engine/core/random.h"

namespace qv::Kit {

Scenery Mansion();  // 92 m wide
Scenery ClockTower();
Scenery Fountain();
Scenery Gazebo();
Scenery MarketStall(Color canopy);
Scenery Hedge(Vec3 size);
Scenery FlowerBed(Color petals, RandomStream& random);

// A round kerbed island with tyres on it, to slide around.
Scenery TyreIsland();
Scenery Grandstand(std::string_view banner, RandomStream& random);
Scenery Flag(Color cloth);

// From one point on the ground to another. It is not solid of itself.
Scenery StoneWall(Vec3 from, Vec3 to, float height);

}  // namespace qv::Kit
