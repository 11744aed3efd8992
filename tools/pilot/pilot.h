#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "packages/device/platform.h"
#include "tools/pilot/game_state.h"
#include "tools/pilot/monkey.h"

namespace qv {

// A command that cannot be carried out.
struct PilotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole game without a window, played from outside. Its touches and keys enter the same queue as a window's, so a
// covered or dead button does not react. Time passes only within its calls.
class Pilot : public Trackable {
 public:
  static constexpr double kFrame = 1.0 / 60;

  struct Options {
    Engine::Options engine;
    Platform platform = Platform::Desktop;
    std::vector<std::string> languages;  // the device's; none, whatever this machine's are, for a repeatable game
    bool realtime = false;               // or else frames follow each other as fast as they compute
    bool draw = false;                   // every frame, not only on demand
    bool development = false;
  };

  struct Stats {
    double logicMs = 0;
    double drawMs = 0;
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;
    int voices = 0;
  };

  std::optional<Monkey> monkey;  // while there is one, it plays in every frame that passes

  // The game is launched, and its first frame is yet to come.
  explicit Pilot(const Options& options);

  void Frames(int count = 1);
  void Wait(double seconds);
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds);

  GameState State() const { return ReadGameState(); }

  // Of the visible widgets of that name, one that a tap would reach if there is one.
  std::optional<WidgetInfo> FindWidget(std::string_view name) const;

  // These take a few frames, as a person's do.
  void Tap(std::string_view widgetName);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Press(Key key);
  void Type(std::string text);

  // These count from the next frame.
  void Finger(int finger, FingerEvent::Phase phase, Vec2 point);
  void SetKey(Key key, bool down);
  void Tilt(float tilt);
  void Load(int buildIndex);

  void Shot(const std::filesystem::path& png);
  void Record(const std::filesystem::path& wav, double seconds);

  // Of the last drawn frame; it draws one if there has been none.
  Stats Measure();

  // In all loaded scenes, active or not.
  static int CountObjects();

 private:
  using Stopwatch = std::chrono::steady_clock;

  void RunOneFrame();
  void Draw();

  Options options;
  Engine engine;
  std::optional<Stats> lastDrawn;
  double lastLogicMs = 0;
  Stopwatch::time_point lastFrameAt = Stopwatch::now();
};

}  // namespace qv
