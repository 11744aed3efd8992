#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace qv {

// Scenes staged on the highways, for the cards of the menus.
enum class RoadPicture { Career, Endless, TimeAttack, FreeRide, Online, OneWay, TwoWay };

Sprite PictureOf(RoadPicture picture);
Sprite PictureOfHighway(int buildIndex);

// Those of the screens that lead to a run, in the order in which the player meets them.
std::vector<Sprite> PicturesOnTheWayToARun();

}  // namespace qv
