#include "engine/host/engine.h"

#include <fmt/args.h>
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

std::string InEnglish(const std::string& sentence, const Engine::FolderError::Parameters& parameters) {
  fmt::dynamic_format_arg_store<fmt::format_context> named;
  for (const auto& [name, value] : parameters) named.push_back(fmt::arg(name.c_str(), value));
  return fmt::vformat(sentence, named);
}

std::unique_ptr<FolderLock> OpenDataFolder(const std::filesystem::path& folder) {
  const std::pair<std::string, std::string> name{"folder", folder.string()};
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    throw Engine::FolderError(
        "The data folder {folder} cannot be made ({reason}). Make room for it, or start the game with --data and "
        "another folder.",
        {name, {"reason", failure.message()}});
  }
  const auto file = folder / "prefs.db";
  if (std::filesystem::exists(file) && !std::filesystem::is_regular_file(file)) {
    throw Engine::FolderError(
        "The saved game {file} is not a file. Move it out of the way, or start the game with --data and another "
        "folder.",
        {{"file", file.string()}});
  }
  auto lock = [&] {
    try {
      return std::make_unique<FolderLock>(folder);
    } catch (const FolderLock::Taken&) {
      throw Engine::FolderError(
          "The data folder {folder} is in use by another game that is running. Close that one, or start the game "
          "with --data and another folder.",
          {name});
    } catch (const DataError& refusal) {
      throw Engine::FolderError(
          "The data folder {folder} cannot be written: {reason}. Let the game write there, or start the game with "
          "--data and another folder.",
          {name, {"reason", refusal.what()}});
    }
  }();
  try {
    Prefs::Open(file);
  } catch (const DataError& refusal) {
    throw Engine::FolderError(
        "The saved game cannot be kept in {folder}: {reason}. Free some space there and let the game write to it, "
        "or start the game with --data and another folder.",
        {name, {"reason", refusal.what()}});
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

Engine::FolderError::FolderError(std::string sentence, Parameters parameters)
    : DataError(InEnglish(sentence, parameters)), sentence(std::move(sentence)), parameters(std::move(parameters)) {}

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
