#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/json.h"

// Addresses, ids and keys. assets/config.json lists every setting with its default; the player's own file overrides
// those it names.
namespace qv::Config {

// Throws a DataError for a malformed file, a setting that does not exist, or a value of the wrong kind.
void Override(const std::filesystem::path& file);

// By its dotted name: `Config::Get("links.discord").As<std::string>()`.
Json Get(std::string_view name);

}  // namespace qv::Config
