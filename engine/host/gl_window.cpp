/*
 * Starts SDL's video, then makes a window and its OpenGL ES 3.0 context, and gives them up in the
 * reverse order. Both kinds of window take the same path and differ only in SDL's hints and the
 * window's flags.
 */
#include "engine/host/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace qv {
namespace {

// When no desktop answers, SDL would run the game in a window that nobody can see or close.
bool FellBackToOffscreen() {
  // Ask this only once video has started, as SDL names no current driver before. Someone who sets
  // SDL_VIDEODRIVER to offscreen has asked for it and gets it.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !(asked && *asked) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

}  // namespace

GlWindow::GlWindow(Kind kind, const char* title, IVec2 size) {
  const bool onScreen = kind == Kind::OnScreen;
  if (!onScreen) {
    // The override priority wins over an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Ctrl+C then ends the process as usual, where SDL would turn it into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("No display: {}", SDL_GetError()));
  if (FellBackToOffscreen())
    throw std::runtime_error("There is no display: DISPLAY or WAYLAND_DISPLAY names none that answers.");
  // The attributes must be set before the window is made, since they decide its pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);  // the renderer needs it to draw straight into the window
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | (onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (window) context = SDL_GL_CreateContext(window);
  // This catches a failed window too, as the context then stays null.
  if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace qv
