// Plays the game without a window and prints what it costs, beside its budgets.
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/common_variables.h"
#include "app/scene_loader.h"
#include "content/maps/highway_map.h"
#include "engine/core/log.h"
#include "engine/host/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/store/prefs.h"
#include "full_room.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "journey.h"
#include "meters.h"
#include "tools/pilot/highway_driver.h"
#include "tools/pilot/stopwatch.h"

namespace qv {
namespace {

// Driven before anything is measured on a map.
constexpr double kWarmUpSeconds = 12;  // to be up to speed, in traffic
constexpr int kUndrawnFrames = 1800;
constexpr int kLowestQuality = 0;

enum class Bound { AtMost, AtLeast };

// Prints one line of the table. A missed budget is marked there but does not change the exit code.
void Report(std::string_view what, double measured, double budget, std::string_view unit = "",
            Bound bound = Bound::AtMost) {
  const bool met = bound == Bound::AtMost ? measured <= budget : measured >= budget;
  // Large values drop their decimals: 143.27 prints as 143, and 0.25 stays 0.25.
  const int decimals = measured >= 100 ? 0 : 2;
  fmt::print("  {:<44}{:>9.{}f} {:<3} {} {:<7g}{}\n", what, measured, decimals, unit,
             bound == Bound::AtMost ? "at most " : "at least", budget, met ? "" : "MISSED");
  std::fflush(stdout);
}

// What a stretch of frames cost.
struct FrameCosts {
  Samples milliseconds, allocations, drawCalls, triangles, cars;

  // Taken from the mean time and not from the mean of each frame's rate, so slow frames weigh in
  // full: 10 ms and 30 ms average 20 ms, or 50 frames a second.
  double Rate() const { return 1000 / milliseconds.Mean(); }
};

// Launch must come first, as it creates the pilot that the rest use. Drive must come before
// KeepDriving, which goes on with the driver and the road of the last map.
class Bench {
 public:
  explicit Bench(int drawnFrames) : drawnFrames(drawnFrames) {}

  void Launch() {
    fmt::print("Loading\n");
    const double launch = MillisecondsOf([&] {
      // Built inside the stopwatch, so that starting the engine counts towards the launch.
      pilot.emplace(Pilot::Options{.engine = {.seed = 1}});
      pilot->Frames();
      Offscreen::Draw();
    });
    Report("launch to first frame", launch, 500, "ms");

    // No crash ends a free drive.
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::GAME_MODE_INDEX, int(QZ_GamePlayHandler::Mode::FreeMode));
  }

  void BuildScenes() {
    BuildScene(SceneLoader::GarageSceneBuildIndex);
    for (const int index : SceneLoader::HighwayGameScenesBuildIndexes) BuildScene(index);
    for (const int index : SceneLoader::OpenWorldGameScenesBuildIndexes) BuildScene(index);
  }

  void Drive(const HighwayMap& map) {
    StartRun(map);
    // Timed without drawing, to show the cost of the game's logic by itself.
    const FrameCosts undrawn = Measure(kUndrawnFrames, false);
    const FrameCosts drawn = Measure(drawnFrames, true);
    // The usual quality is kept and put back after the measurement, or the next map would be
    // measured at the lowest.
    const int usualQuality = std::exchange(Renderer::Settings().quality, kLowestQuality);
    const FrameCosts plain = Measure(drawnFrames, true);
    Renderer::Settings().quality = usualQuality;

    fmt::print("{}, among {:.0f} cars\n", map.sceneName, drawn.cars.Mean());
    Report("frames a second", drawn.Rate(), 60, "", Bound::AtLeast);
    Report("frames a second at the lowest quality", plain.Rate(), 90, "", Bound::AtLeast);
    // A ratio, so it shows stutter whatever the machine's speed: a median of 10 ms and a 99th
    // percentile of 18 ms give 1.8.
    Report("slowest 1% of frames, over the median",
           drawn.milliseconds.Percentile(0.99) / drawn.milliseconds.Percentile(0.5), 2, "x");
    Report("a frame without drawing or mixing", undrawn.milliseconds.Mean(), 0.25, "ms");
    // The median, so that a rare allocation passes but one in most frames does not.
    Report("allocations in a steady frame", undrawn.allocations.Percentile(0.5), 0);
    Report("allocations in a steady drawn frame", drawn.allocations.Percentile(0.5), 0);
    // The percentile at 1 is the largest sample, so a single heavy frame can miss the budget.
    Report("most draw calls", drawn.drawCalls.Percentile(1), 200);
    Report("most triangles", drawn.triangles.Percentile(1), 70'000);
  }

  void JoinFullRoom(int buildIndex) {
    // Lives until the end of this method, when its destructor leaves the room before the next one
    // is joined.
    FullRoom room(*pilot, buildIndex);
    // The room's streams take the place of steering here, so no highway driver is needed.
    const FrameCosts drawn = Measure(drawnFrames, true, [&] { room.SendStreams(); });
    // The samples count the other cars, so one is added for the player.
    fmt::print("{}, in a room of {:.0f}: {:.0f} draw calls, {:.0f} triangles\n", Scenes::Active().Name(),
               drawn.cars.Mean() + 1, drawn.drawCalls.Mean(), drawn.triangles.Mean());
    Report("frames a second", drawn.Rate(), 45, "", Bound::AtLeast);
  }

  // Draws a frame in every ten seconds, or the hour would take one.
  void KeepDriving(int minutes) {
    fmt::print("Memory\n");
    // Read after all the maps have been driven, so that what they loaded does not count as growth.
    const double before = ResidentMegabytes();
    // Six stretches of ten seconds make a minute: 60 minutes are 360 stretches, with one drawn
    // frame each.
    for (int stretch = 0; stretch < minutes * 6; ++stretch) {
      // The condition never stops the driver, so each stretch lasts its full ten seconds.
      driver->DriveUntil([] { return false; }, 10);
      Offscreen::Draw();
    }
    Report("resident, after all of the above", ResidentMegabytes(), 250, "MB");
    Report(fmt::format("growth in {} minutes' play", minutes), ResidentMegabytes() - before, 5, "MB");
  }

 private:
  // A driving scene brings in its HUD and its cars in the frames that follow its own.
  void BuildScene(int buildIndex) {
    // Scenes that are not registered are passed over without a line in the report.
    if (!Scenes::IsRegistered(buildIndex)) return;
    Scenes::Load(buildIndex);
    // The stopwatch covers the three frames and the drawing, but not the Load call above.
    const double building = MillisecondsOf([&] {
      pilot->Frames(3);
      Offscreen::Draw();
    });
    Report("building and drawing " + Scenes::Active().Name(), building, 300, "ms");
  }

  void StartRun(const HighwayMap& map) {
    Scenes::Load(map.buildIndex);
    // The wait below uses the handler at once, so the scene first gets a frame to come up.
    pilot->Frames();
    if (!pilot->WaitUntil([] { return QZ_GamePlayHandler::Instance()->gameStarted; }, 30)) {
      throw PilotError("the run did not start");
    }
    QZ_TrafficPooling& traffic = *QZ_TrafficPooling::Instance();
    for (const auto& car : traffic._trafficCars) {  // without their headway, twenty stay on the road
      // A body 4.5 long gets a trigger of 9 around z = 0, which reaches 4.5 both ways instead of
      // far ahead.
      car->triggerCollider->size.z = 2 * car->bodyCollider->size.z;
      car->triggerCollider->centre.z = 0;
    }
    // Replaces the driver of the map before.
    driver.emplace(*pilot, HighwayDriver::Style{});
    driver->DriveUntil([] { return false; }, kWarmUpSeconds);
  }

  // Collects one sample of each kind per frame. Steering, or the given beforeFrame, runs outside
  // the stopwatch and the allocation count, so the bench's own work is not charged to the game.
  FrameCosts Measure(int frames, bool draw, const std::function<void()>& beforeFrame = {}) {
    if (draw) Offscreen::Draw();  // compiles the shaders that it lacks
    FrameCosts costs;
    for (int frame = 0; frame < frames; ++frame) {
      beforeFrame ? beforeFrame() : driver->Steer();
      const long allocationsBefore = AllocationCount();
      const double milliseconds = MillisecondsOf([&] {
        pilot->Frames();
        if (draw) Offscreen::Draw();
      });
      // The count is read before any sample is added, so growth of the sample lists does not show
      // up as the game's allocations.
      costs.allocations.Add(double(AllocationCount() - allocationsBefore));
      costs.milliseconds.Add(milliseconds);
      // Drive takes these two from its drawn stretches, as they describe drawing.
      costs.drawCalls.Add(Renderer::Counted().drawCalls);
      costs.triangles.Add(Renderer::Counted().triangles);
      costs.cars.Add(double(pilot->State().others.size()));
    }
    return costs;
  }

  int drawnFrames;
  // Optional so that Launch can time its construction. The driver is made from it and declared
  // after it, and is therefore destroyed first.
  std::optional<Pilot> pilot;
  std::optional<HighwayDriver> driver;
};

// In a fresh process and a fresh saved game, or what the bench built before would still be resident.
void PlayJourney() {
  fmt::print("A new player's first minutes\n");
  // The process id keeps two benches that run at once out of each other's saved game.
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("quorvane-journey-{}", getpid());
  // An earlier process with the same id may have left its folder behind, and the journey needs a
  // first start.
  std::filesystem::remove_all(folder);
  double most = 0;
  {
    // The inner block ends the game before its data folder is removed.
    Journey journey(folder);
    most = journey.Play();
  }
  std::filesystem::remove_all(folder);
  Report("most resident over all of it", most, 250, "MB");
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  try {
    int frames = 400;
    int minutes = 60;
    bool roomsOnly = false;
    bool journey = false;
    CLI::App commandLine("Measures the game against its budgets, at 1280 x 720 and the default settings.");
    // Set before the options are added, as it applies to those that follow; the help then shows
    // their defaults.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--frames", frames, "Drawn on each map at each quality")->check(CLI::PositiveNumber);
    commandLine.add_option("--minutes", minutes, "Of play, to see memory grow")->check(CLI::NonNegativeNumber);
    commandLine.add_flag("--rooms-only", roomsOnly, "Measure only the full rooms");
    commandLine.add_flag("--journey", journey, "Measure only the memory of a new player's first minutes");
    // Returns from main by itself after printing the help or a parse error.
    CLI11_PARSE(commandLine, argc, argv);

    // Messages at the Info level are dropped and the rest go to stderr, which leaves the table on
    // stdout unbroken.
    qv::Log::SetSink([](qv::Log::Level level, std::string_view message) {
      if (level != qv::Log::Level::Info) fmt::print(stderr, "{}\n", message);
    });
    // Taken before a Bench exists, and it wins over --rooms-only when both are given.
    if (journey) {
      qv::PlayJourney();
      return 0;
    }
    qv::Bench bench(frames);
    bench.Launch();
    // The rooms come last, so the memory figures above them cover the scenes and maps alone.
    if (!roomsOnly) {
      bench.BuildScenes();
      for (const qv::HighwayMap& map : qv::HighwayMap::All()) bench.Drive(map);
      bench.KeepDriving(minutes);
    }
    for (const int world : qv::SceneLoader::OpenWorldGameScenesBuildIndexes) bench.JoinFullRoom(world);

  } catch (const std::exception& failure) {
    // A wait that ran out ends the whole bench here, and the measurements after it are not made.
    qv::Log::Error("[Bench] {}", failure.what());
    return 1;
  }
}
