#pragma once

#include <string_view>

#include "content/scenery/scenery.h"

namespace qv::Kit {

// These run from the origin along +z, on the right of a road: their face is at x = 0 and looks to -x.
Scenery GuardRail(float length);
Scenery ConcreteBarrier(float length, Color color);
Scenery Fence(float length);
Scenery NoiseWall(float length, Color panels);

// Its arm reaches to -x.
Scenery StreetLamp(Color light);
Scenery Lantern();

// A white post with a reflector.
Scenery MarkerPost(Color reflector);

Scenery SpeedSign(std::string_view limit);
Scenery PlaceSign(std::string_view place, Color board);
Scenery Billboard(std::string_view headline, std::string_view tagline, Color paper, Color ink);

// These span a four-lane road that runs along z.
Scenery SignGantry(std::string_view left, std::string_view right, Color boards);
Scenery ChequeredGantry(std::string_view word);
Scenery RoadBlock(std::string_view words);

}  // namespace qv::Kit
