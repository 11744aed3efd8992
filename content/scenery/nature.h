#pragma once

#include "content/scenery/scenery.h"

namespace qv::Kit {

// A seed gives each its own shape. Heights are those at scale 1.
Scenery Conifer(int seed);                  // 14 m
Scenery TallPine(int seed);                 // 26 m, bare below its crown
Scenery Broadleaf(int seed, Color leaves);  // 8 m
Scenery Cypress();                          // 10 m
Scenery Palm(int seed);                     // 9 m
Scenery Cactus(int seed);                   // 6 m
Scenery Bush(int seed, Color leaves);       // 1 m
Scenery Tuft(Color blades);                 // 0.8 m
Scenery Boulder(int seed, Color stone);     // 1.5 m
Scenery Mesa(int seed, float radius, float height);

// Spans a road, with room for traffic below.
Scenery RockArch();

}  // namespace qv::Kit
