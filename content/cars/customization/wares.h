#pragma once

#include <functional>

#include "engine/render/texture.h"

// What the garage sells.
namespace qv {

// Its catalogues, with the materials and pictures that they name.
void RegisterWares();

// A drawing with smooth edges. Both coordinates run from 0 to 1.
std::shared_ptr<Texture> DrawnTexture(IVec2 size, const std::function<Color(Vec2 uv)>& colorAt);

}  // namespace qv
