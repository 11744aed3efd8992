#pragma once

#include "content/scenery/scenery.h"

namespace qv::Kit {

// These cross a road that runs along z, and reach `reach` to either side of it.
Scenery Overpass(float reach, Color girders);
Scenery Railway(float reach);  // with a train on it
Scenery Footbridge(Color paint, float glow);

// These carry a road from the origin along +z.
Scenery CableStayedBridge(float length, const Surface& cables);
Scenery TiedArchBridge(float length, Color paint);

Scenery TowerCrane(float height, float heading);
Scenery WindTurbine();
Scenery WaterTower();
Scenery RadioMast();

// One pylon, and its wires as far as the next, which stands at `next` from it.
Scenery Pylon(Vec3 next);
Scenery TelegraphPole(Vec3 next);

}  // namespace qv::Kit
