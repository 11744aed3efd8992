/*
 * Takes an exclusive flock on a file in the folder and releases it by closing the descriptor. The
 * file stays behind, so its presence does not show that a game is running; only the lock does.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto file = folder / kFileName;
  // Not handed to the programs that the game starts, which could outlive it.
  descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0)
    throw DataError(fmt::format("{} cannot be opened for writing ({})", file.string(), std::strerror(errno)));
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first, because close may overwrite errno. The destructor does not run when a constructor
  // throws, hence the explicit close.
  const int failure = errno;
  close(descriptor);
  if (failure == EWOULDBLOCK) throw Taken(fmt::format("{} is held by another game", file.string()));
  throw DataError(fmt::format("{} cannot be locked ({})", file.string(), std::strerror(failure)));
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace qv
