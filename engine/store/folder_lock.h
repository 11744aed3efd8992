#pragma once

#include <filesystem>

#include "engine/core/json.h"

namespace qv {

// Keeps a second game out of a data folder for as long as it exists. Two games that each keep the saved game in memory
// would otherwise overwrite each other's purchases and rewards. The lock is the system's, on a file in the folder, so
// it ends with the game however the game ends.
class FolderLock {
 public:
  // Another game holds the folder.
  struct Taken : DataError {
    using DataError::DataError;
  };

  static constexpr char kFileName[] = "in-use.lock";

  // Throws Taken, or a DataError when the file cannot be made there.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace qv
