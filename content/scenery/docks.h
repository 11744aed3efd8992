#pragma once

#include <string_view>

#include "content/scenery/scenery.h"
#include "engine/core/random.h"

namespace qv::Kit {

// Containers lie along z: this many side by side, piled up to this many high.
Scenery ContainerStack(int abreast, int highest, RandomStream& random);

// Traffic can pass between its legs, and its boom reaches out along +z.
Scenery QuayCrane(Color paint);

Scenery Warehouse(Vec3 size, Color cladding, std::string_view name);
Scenery StorageTank();
Scenery Lighthouse();

// Both float with their waterline at the origin and their bow to +z.
Scenery SailingBoat(Color stripe);
Scenery CargoShip(Color hull, RandomStream& random);

// A jump for cars that come along +z. It slopes on every side, so it stops nobody.
Scenery Ramp(float height, float top);

}  // namespace qv::Kit
