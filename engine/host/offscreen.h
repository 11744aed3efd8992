#pragma once

#include "engine/render/texture.h"

// Drawing with no window. The first use makes a GL context, which needs no display.
namespace qv::Offscreen {

// Draws the game as it stands, at the application's screen size, and waits until that is done.
void Draw();

Bitmap LastPicture();

// Draws it and reads it back.
Bitmap Photograph();

}  // namespace qv::Offscreen
