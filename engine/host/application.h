#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace qv {

// What the game knows of where it runs, and what it may ask of that place. The host fills it in.
struct Application {
  std::filesystem::path dataFolder;
  IVec2 screenSize{1280, 720};  // pixels
  float screenDpi = 96;
  int targetFrameRate = 60;
  bool development = false;  // the makers' aids are on
  bool tiltSensor = true;    // the device can tell how it leans; without a window, whoever plays tells it

  // Without the focus the application is paused, unless others depend on it, as in an online room.
  bool runsUnfocused = false;
  bool focused = true;
  bool paused = false;
  Event<bool> onFocusChanged;
  Event<bool> onPauseChanged;

  bool quitRequested = false;

  // Without a window the clipboard is the game's own and no link opens.
  std::function<std::string()> readClipboard = [this] { return ownClipboard; };
  std::function<void(const std::string&)> writeClipboard = [this](const std::string& text) { ownClipboard = text; };
  std::function<bool(const std::string&)> openWithSystem = [](const std::string&) { return true; };

  Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  void SetFocused(bool value);

 private:
  std::string ownClipboard;
};

inline Application& App() { return Service<Application>(); }

}  // namespace qv
