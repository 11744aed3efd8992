#pragma once

#include <string_view>

#include "content/scenery/facades.h"
#include "engine/core/random.h"

namespace qv::Kit {

// Sizes are width, height and depth; the random stream varies the rest.
Scenery Tower(Vec3 size, Color color, RandomStream& random);
Scenery CityBlock(Vec3 size, Color color, RandomStream& random);  // with shops below
Scenery TownHouse(Vec3 size, Color color, RandomStream& random);
Scenery UnfinishedBuilding(Vec3 size);
Scenery Cabin();
Scenery FillingStation(std::string_view name, Color brand);

// Both stand on their origin.
float NeonSignWidth(std::string_view word);
Scenery NeonSign(std::string_view word, Color color);
Scenery UprightNeonSign(std::string_view word, Color color);

// Lines of light along the top and the corners of a building of this size.
Scenery NeonTrim(Vec3 size, Color color);

}  // namespace qv::Kit
