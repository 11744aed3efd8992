#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace qv {

class FolderLock;

// The engine runs for as long as this exists; one at a time. It has no window, sound or GL context until it is given
// them, and needs none to play a game.
class Engine {
 public:
  struct Options {
    std::filesystem::path dataFolder;  // empty: nothing is stored
    std::filesystem::path configFile;  // empty: config.json in the data folder, if there is one
    uint64_t seed = 0;
    IVec2 screenSize{1280, 720};
  };

  // Why the data folder cannot be used, and what the player can do about it: a sentence with {named} parts, so that it
  // can be told in the player's language. Its message is the English.
  struct FolderError : DataError {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    FolderError(std::string sentence, Parameters parameters);

    std::string sentence;
    Parameters parameters;
  };

  // Throws a DataError that names the folder or file it cannot use and says what to do, for the player to read (a
  // FolderError where the folder is at fault). The data folder is its own until it is destroyed: another engine, in
  // any process, is refused it.
  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  ~Engine();

  // One frame, unless the application is paused.
  void Tick(double realSeconds);

 private:
  std::unique_ptr<FolderLock> dataFolderLock;  // released after the last save
};

}  // namespace qv
