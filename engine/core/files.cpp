/*
 * Locates assets relative to the running program and reads whole files into memory.
 */
#include "engine/core/files.h"

#include <fstream>

namespace qv {

std::filesystem::path AssetPath(const std::filesystem::path& relative) {
  // Worked out once: a program in /game/bin gives /game/assets.
  static const std::filesystem::path assets =
      std::filesystem::weakly_canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets");
  return assets / relative;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  if (failure) return {};
  std::string content(size, '\0');
  // A short read fails as well, while an empty file gives an empty string.
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::streamsize(size))) return {};
  return content;
}

}  // namespace qv
