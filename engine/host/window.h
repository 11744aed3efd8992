#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/host/engine.h"
#include "engine/host/gl_window.h"

union SDL_Event;

namespace qv {

// The game's window: it feeds the engine input and time, and shows what that draws. Make it before the engine, whose
// GL objects need its context until the last.
class Window : public Trackable {
 public:
  // False when there is no desktop to open a window on.
  static bool DisplayExists();

  // A message box about what keeps the game from starting, on the desktop if there is one. False where it cannot be
  // shown.
  static bool Tell(const char* title, const std::string& message);

  Window(const char* title, IVec2 size);

  IVec2 Size() const;

  // Tells the running engine's application about this window, and draws its frames from now on.
  void Attach();

  // Returns when the window is closed or the game quits.
  void Run(Engine& engine);

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FollowTextEntry();
  void Present();
  Vec2 ToPixels(int windowX, int windowY) const;

  GlWindow window;
  bool tiltSensor = false;
};

}  // namespace qv
