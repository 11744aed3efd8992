/*
 * Runs the whole game in step with its caller: input calls only post events, and the game sees
 * them when RunOneFrame next ticks the engine. Frames, Wait, Tap, Drag, Press and Type all go
 * through RunOneFrame, which steps the monkey, times the tick and, if asked, draws. Draw keeps the
 * figures of the last picture in lastDrawn, from which Measure answers.
 */
#include "tools/pilot/pilot.h"

#include <fmt/core.h>

#include <thread>

#include "app/scene_loader.h"
#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/core/wall_clock.h"
#include "engine/host/application.h"
#include "engine/host/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "server/embedded/embedded_server.h"
#include "tools/pilot/stopwatch.h"

namespace qv {
namespace {

using Phase = FingerEvent::Phase;

constexpr int kOwnFinger = 1000;
constexpr int kPressFrames = 3;  // long enough for a physics step to notice

}  // namespace

int Pilot::CountObjects() {
  int count = 0;
  for (const Scene* scene : Scenes::Loaded()) {
    for (Object* root : scene->Roots()) root->Walk([&](Object&) { ++count; });
  }
  return count;
}

// The device, the flags and the clock are set before LaunchGame, so that the launch already sees
// them.
Pilot::Pilot(const Options& options) : options(options), engine(options.engine) {
  Device().platform = options.platform;
  Device().languages = options.languages;
  App().development = options.development;
  if (!options.realtime) WallClock::Set(WallClock::UtcNow());
  options.realtime ? EmbedSharedServer() : EmbedPrivateServer();
  LaunchGame();
}

void Pilot::RunOneFrame() {
  double seconds = kFrame;
  if (options.realtime) {
    std::this_thread::sleep_until(lastFrameAt + std::chrono::duration<double>(kFrame));
    const auto now = Stopwatch::now();
    seconds = std::chrono::duration<double>(now - std::exchange(lastFrameAt, now)).count();
  }
  // Ahead of the tick, so that what the monkey posts reaches this same frame.
  if (monkey) monkey->Step();
  lastLogicMs = MillisecondsOf([&] { engine.Tick(seconds); });
  if (options.draw) Draw();
}

void Pilot::Frames(int count) {
  for (int i = 0; i < count; ++i) RunOneFrame();
}

void Pilot::Wait(double seconds) {
  std::ignore = WaitUntil([] { return false; }, seconds);
}

bool Pilot::WaitUntil(const std::function<bool()>& done, double seconds) {
  // A pause between commands is not made up in full: in real time the first frame counts about 100
  // ms of it at most.
  lastFrameAt = std::max(lastFrameAt, Stopwatch::now() - std::chrono::milliseconds(100));
  const auto start = lastFrameAt;
  for (long frames = 0; !done(); ++frames, RunOneFrame()) {
    const double passed =
        options.realtime ? std::chrono::duration<double>(lastFrameAt - start).count() : frames * kFrame;
    // The half frame absorbs rounding. Without realtime, 0.05 seconds is three frames: 2 * kFrame
    // is 0.033, below the limit of 0.042, and 3 * kFrame is 0.05, above it. `done` is asked first,
    // so success on the last frame still counts.
    if (passed > seconds - kFrame / 2) return false;
  }
  return true;
}

std::optional<WidgetInfo> Pilot::FindWidget(std::string_view name) const {
  std::optional<WidgetInfo> found;
  for (WidgetInfo& widget : InspectWidgets()) {
    // The first match stands unless it is unusable and a later one is usable: of unusable, usable,
    // usable the second wins.
    if (widget.object->name == name && (!found || (widget.usable && !found->usable))) found = std::move(widget);
  }
  return found;
}

void Pilot::Tap(std::string_view widgetName) {
  const auto widget = FindWidget(widgetName);
  if (!widget) throw PilotError(fmt::format("no widget named {} is visible", widgetName));
  Tap(widget->rect.Centre());
}

void Pilot::Tap(Vec2 point) { Drag(point, point, kPressFrames * kFrame); }

void Pilot::Drag(Vec2 from, Vec2 to, double seconds) {
  Finger(kOwnFinger, Phase::Down, from);
  // At least one frame must part Down from Up, even for zero seconds.
  const int frames = std::max(RoundToInt(seconds / kFrame), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Frames();
    // Moves follow the frame, so the game sees the finger down at `from` first. Over three frames
    // they lie at 1/3, 2/3 and the end, and the last one arrives together with the Up.
    if (from != to) Finger(kOwnFinger, Phase::Move, Lerp(from, to, float(frame) / float(frames)));
  }
  Finger(kOwnFinger, Phase::Up, to);
  Frames();
}

void Pilot::Press(Key key) {
  SetKey(key, true);
  Frames(kPressFrames);
  SetKey(key, false);
  Frames();
}

void Pilot::Type(std::string text) {
  if (!Input::TextEntryActive()) throw PilotError("no field has the keyboard");
  Input::Post(TextEvent{std::move(text)});
  Frames();
}

void Pilot::Finger(int finger, Phase phase, Vec2 point) { Input::Post(FingerEvent{finger, phase, point}); }

void Pilot::SetKey(Key key, bool down) { Input::Post(KeyEvent{key, down}); }

void Pilot::Tilt(float tilt) { Input::Post(TiltEvent{tilt}); }

void Pilot::Load(int buildIndex) {
  if (!Scenes::IsRegistered(buildIndex)) throw PilotError(fmt::format("there is no scene {}", buildIndex));
  if (Clock::FrameNumber() == 0) Frames();  // or the first scene's own load could overtake this one
  SceneLoader::LoadScene(buildIndex);
}

void Pilot::Draw() {
  const double drawMs = MillisecondsOf(Offscreen::Draw);
  // objects and voices stay 0 here; Measure fills them in on its copy.
  lastDrawn = {lastLogicMs, drawMs, Renderer::Counted().drawCalls, Renderer::Counted().triangles};
}

void Pilot::Shot(const std::filesystem::path& png) {
  // Drawn afresh without a tick, so the picture shows the present state and game time stands
  // still.
  Draw();
  if (!Offscreen::LastPicture().WritePng(png)) throw PilotError(png.string() + " cannot be written");
}

void Pilot::Record(const std::filesystem::path& wav, double seconds) {
  Audio::StartRecording();
  Wait(seconds);
  if (!Audio::WriteWav(wav, Audio::StopRecording())) throw PilotError(wav.string() + " cannot be written");
}

Pilot::Stats Pilot::Measure() {
  if (!lastDrawn) Draw();
  Stats stats = *lastDrawn;
  stats.objects = CountObjects();
  stats.voices = Audio::VoiceCount();
  return stats;
}

}  // namespace qv
