#pragma once

#include <memory>
#include <string_view>

#include "content/scenery/scenery.h"
#include "engine/render/texture.h"

namespace qv::Kit {

std::shared_ptr<Texture> LetteringTexture();

// Writes capitals and digits on a surface that faces -z. They fill `room` as far as their shape allows.
void Write(Scenery& scenery, std::string_view text, Vec3 centre, Vec2 room, const Surface& ink);

}  // namespace qv::Kit
