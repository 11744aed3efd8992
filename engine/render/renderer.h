#pragma once

#include <array>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace qv::Renderer {

inline constexpr std::array<std::string_view, 4> kQualityLevels{"Low", "Medium", "High", "Ultra"};

struct Options {
  int quality = 2;
  float scale = 1;  // of the 3D picture inside the window; the interface is always drawn at full size
  int samples = 0;  // a count the driver lacks falls to the next one
};

struct Statistics {
  int drawCalls = 0;
  int triangles = 0;
};

Options& Settings();

// Draws the cameras and then the overlay, with the GL context current, into `target` or else the window.
void DrawFrame(Texture* target = nullptr);

// Raised with the frame's size once the 3D picture is there, with its target bound. Whoever draws then adds to
// Counted().
Event<IVec2>& OnOverlay();

// Of the frame being drawn, or else the last one.
Statistics& Counted();

}  // namespace qv::Renderer
