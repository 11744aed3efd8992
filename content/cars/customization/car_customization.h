#pragma once

#include "content/cars/player/player_car.h"

namespace qv {

// The hub and the part controllers, with the car's livery as their factory look.
void AddCustomization(const PlayerCar& car);

}  // namespace qv
