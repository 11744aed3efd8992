#pragma once

#include <span>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace qv {

// Pictures of rewards, as sprites: "coins_1" and "crystals_1" (a little), "coins_2" and "crystals_2" (a lot), and
// "Experience_Level_Icon".
void RegisterTreasurePictures();

Sprite TreasurePicture(std::string_view name);

// Spinning coins over some of these places on the ground.
void AddLoot(Scene& scene, std::span<const Vec3> points);

}  // namespace qv
