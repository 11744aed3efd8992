#pragma once

#include "engine/ui/image.h"

namespace qv {

// Scenes staged on the highways, for the cards of the menus.
enum class RoadPicture { Career, Endless, TimeAttack, FreeRide, Online, OneWay, TwoWay };

Sprite PictureOf(RoadPicture picture);
Sprite PictureOfHighway(int buildIndex);

}  // namespace qv
