#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// A file in assets/, found from the program's own place whatever the working directory.
std::filesystem::path AssetPath(const std::filesystem::path& relative);

std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace qv
