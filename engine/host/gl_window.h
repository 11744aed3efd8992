#pragma once

#include "engine/core/math.h"

struct SDL_Window;

namespace qv {

// An SDL window with a current OpenGL ES 3.0 context. Failing to make one throws, with SDL's reason.
class GlWindow {
 public:
  enum class Kind { OnScreen, Offscreen };

  GlWindow(Kind kind, const char* title, IVec2 size);
  GlWindow(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* Handle() const { return window; }

 private:
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace qv
