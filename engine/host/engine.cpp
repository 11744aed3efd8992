#include "engine/host/engine.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/host/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/world.h"
#include "engine/store/config.h"
#include "engine/store/folder_lock.h"
#include "engine/store/prefs.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qv {
namespace {

// Pictures and render targets are large and short-lived. Left to itself, the allocator raises its threshold for
// mapping such blocks apart each time one is freed, and then keeps them in a heap that it cannot give back: the game
// grew by tens of megabytes that it no longer used. The driver's scratch buffers of every frame stay below the fixed
// threshold, so that they are not mapped and faulted in anew each time.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 2 << 20;  // bytes
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

constexpr char kElsewhere[] = "or start the game with --data and another folder";

std::unique_ptr<FolderLock> OpenDataFolder(const std::filesystem::path& folder) {
  const std::string name = folder.string();
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    throw DataError(fmt::format("The data folder {} cannot be made ({}). Make room for it, {}.", name,
                                failure.message(), kElsewhere));
  }
  const auto file = folder / "prefs.db";
  if (std::filesystem::exists(file) && !std::filesystem::is_regular_file(file)) {
    throw DataError(
        fmt::format("The saved game {} is not a file. Move it out of the way, {}.", file.string(), kElsewhere));
  }
  auto lock = [&] {
    try {
      return std::make_unique<FolderLock>(folder);
    } catch (const FolderLock::Taken&) {
      throw DataError(fmt::format("The data folder {} is in use by another game that is running. Close that one, {}.",
                                  name, kElsewhere));
    } catch (const DataError& refusal) {
      throw DataError(fmt::format("The data folder {} cannot be written: {}. Let the game write there, {}.", name,
                                  refusal.what(), kElsewhere));
    }
  }();
  try {
    Prefs::Open(file);
  } catch (const DataError& refusal) {
    throw DataError(
        fmt::format("The saved game cannot be kept in {}: {}. Free some space there and let the game "
                    "write to it, {}.",
                    name, refusal.what(), kElsewhere));
  }
  return lock;
}

void ReadConfiguration(const Engine::Options& options) {
  if (!options.configFile.empty()) return Config::Override(options.configFile);
  const auto usual = options.dataFolder / "config.json";
  if (!options.dataFolder.empty() && std::filesystem::exists(usual)) Config::Override(usual);
}

void Stop() {
  Service<World>().DestroyEverything();
  StopServices();
  WallClock::FollowSystem();
}

}  // namespace

Engine::Engine(const Options& options) {
  GiveLargeBlocksBack();
  // Made first, so that they outlast every other service.
  Frame();
  Clock::SetScale(1);
  App().dataFolder = options.dataFolder;
  App().screenSize = options.screenSize;
  Random() = RandomStream(options.seed);
  Service<World>();
  try {
    if (!options.dataFolder.empty()) dataFolderLock = OpenDataFolder(options.dataFolder);
    ReadConfiguration(options);
  } catch (...) {
    Stop();
    throw;
  }
}

Engine::~Engine() { Stop(); }

void Engine::Tick(double realSeconds) {
  if (App().paused) {
    Frame().save.Raise();  // what the game did on being paused
  } else {
    RunFrame(realSeconds);
  }
}

}  // namespace qv
