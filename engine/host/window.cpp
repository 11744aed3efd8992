/*
 * Runs the game's loop on an SDL window. Each turn passes SDL's events to Input and the
 * application, ticks the engine, brings SDL's text input in line with the game's and sleeps for
 * what is left of the frame. Drawing comes back through the frame's draw event, which Attach ties
 * to Present. Positions leave here in drawable pixels, counted from the bottom left, while SDL
 * counts from the top left.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"

namespace qv {
namespace {

using Phase = FingerEvent::Phase;
using Stopwatch = std::chrono::steady_clock;

// Real fingers have ids from 0 up, see HandleFinger, so the mouse never meets one of them.
constexpr int kMouseFinger = -1;
constexpr int kPausedWaitMs = 250;
constexpr IVec2 kSmallestSize{480, 270};

bool OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    // The sensor is left open, because SDL sends readings only from open ones.
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return true;
  }
  return false;
}

// The sensor's axes are those of a phone held upright, and we are held on our side.
float TiltOf(const SDL_SensorEvent& reading) {
  const bool flipped = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
  // The reading is the pull along the phone's long side in units of gravity: held level it is 0,
  // and 4.9 m/s² gives about 0.5, a lean of 30 degrees.
  return reading.data[1] / SDL_STANDARD_GRAVITY * (flipped ? -1 : 1);
}

std::string ClipboardText() {
  // SDL hands over a copy that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text.get();
}

}  // namespace

bool Window::DisplayExists() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, [](const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
  });
}

bool Window::Tell(const char* title, const std::string& message) {
  // The box is as wide as its longest line, which left a path and its advice off the sides of the screen.
  constexpr int kLineLength = 72;  // characters
  const std::string wrapped = WrapWords(message, kLineLength);
  return DisplayExists() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, wrapped.c_str(), nullptr) == 0;
}

Window::Window(const char* title, IVec2 size) : window(GlWindow::Kind::OnScreen, title, size) {
  // Otherwise a touch would arrive twice, as a finger and as a mouse made up from it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(window.Handle(), kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
  tiltSensor = OpenAccelerometer();
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window.Handle(), &size.x, &size.y);
  // At least one pixel each way, so that sizes and divisions made from it stay valid.
  return glm::max(size, IVec2(1));
}

void Window::Attach() {
  // The Application is a service and goes when the engine stops, so a new engine needs another
  // Attach.
  Application& app = App();
  app.screenSize = Size();
  app.tiltSensor = tiltSensor;
  SDL_GetDisplayDPI(0, &app.screenDpi, nullptr, nullptr);
  app.readClipboard = ClipboardText;
  app.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  app.openWithSystem = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
  Frame().draw.Subscribe(*this, [this] { Present(); });
}

void Window::Run(Engine& engine) {
  for (auto last = Stopwatch::now(); !App().quitRequested;) {
    if (App().paused) {
      // With a null event SDL leaves what arrived in the queue, for the loop below to handle. The
      // timeout keeps Tick, and with it the saving, going during a pause.
      SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
      // The time spent waiting must not count as one long frame once the game goes on.
      last = Stopwatch::now();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    const auto now = Stopwatch::now();
    // The exchange yields the start of the turn before, so the time passed includes its sleep.
    engine.Tick(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    FollowTextEntry();
    // A little short of a whole frame, so that where the display paces us we never make it miss one.
    std::this_thread::sleep_until(now + std::chrono::duration<double>(0.98 / std::max(App().targetFrameRate, 1)));
  }
}

void Window::Present() {
  Renderer::DrawFrame();
  SDL_GL_SwapWindow(window.Handle());
}

void Window::FollowTextEntry() {
  // SDL is told only of a change, not on every frame.
  if (Input::TextEntryActive() == bool(SDL_IsTextInputActive())) return;
  Input::TextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: App().quitRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT: Input::Post(TextEvent{event.text.text}); break;
    case SDL_SENSORUPDATE: Input::Post(TiltEvent{TiltOf(event.sensor)}); break;
    default: break;
  }
}

void Window::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: App().SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: App().SetFocused(false); break;
    // The new size has to be in place before the picture is drawn again below.
    case SDL_WINDOWEVENT_SIZE_CHANGED: App().screenSize = Size(); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      // A paused engine runs no frames and so draws nothing by itself; without this a resized or
      // uncovered window would stay stale.
      if (App().paused) Present();
      break;
    default: break;
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    Input::Post(WheelEvent{event.wheel.preciseY, ToPixels(event.wheel.mouseX, event.wheel.mouseY)});
  } else if (event.type == SDL_MOUSEMOTION) {
    // The mouse counts as a finger only while its left button is down.
    if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
    Input::Post(FingerEvent{kMouseFinger, Phase::Move, ToPixels(event.motion.x, event.motion.y)});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up;
    Input::Post(FingerEvent{kMouseFinger, phase, ToPixels(event.button.x, event.button.y)});
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
  const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down : event.type == SDL_FINGERUP ? Phase::Up : Phase::Move;
  // SDL gives fractions of the window from the top: 0.25 in a height of 720 becomes 540 from the
  // bottom.
  const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(Size());
  // SDL's id has 64 bits. The mask keeps the low 31, so the int is never negative.
  Input::Post(FingerEvent{int(event.tfinger.fingerId & SDL_MAX_SINT32), phase, position});
}

void Window::HandleKey(const SDL_Event& event) {
  SDL_Scancode code = event.key.keysym.scancode;
  // Android's back button acts as Escape, and the keypad's Enter as Return.
  if (code == SDL_SCANCODE_AC_BACK) code = SDL_SCANCODE_ESCAPE;
  if (code == SDL_SCANCODE_KP_ENTER) code = SDL_SCANCODE_RETURN;
  // SDL's names, such as "Left Shift", are looked up without regard to case. A key that has no
  // name there is dropped.
  const auto key = KeyNamed(SDL_GetScancodeName(code));
  if (!key) return;
  const KeyEvent press{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
  // Repeats are left out, or holding the key would switch back and forth. The press still goes to
  // the game below.
  if (press.key == Key::F11 && press.down && !press.repeat) {
    const bool full = SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.Handle(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  Input::Post(press);
}

Vec2 Window::ToPixels(int windowX, int windowY) const {
  IVec2 points;
  SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
  // The halves aim at the middle of a point. In a window 100 points and 200 pixels high, the top
  // row gives 99.5 points and so pixel 199.
  return Vec2(windowX + 0.5f, points.y - windowY - 0.5f) * Vec2(Size()) / Vec2(glm::max(points, IVec2(1)));
}

}  // namespace qv
