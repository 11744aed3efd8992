#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"

// What the game remembers: a flat table of numbers and texts, read from memory. All that a frame changed is stored in
// one transaction at its end. A value of another type than asked for, or a float that is not finite, reads as absent.
namespace qv::Prefs {

using Value = std::variant<int, float, std::string>;

// Until this is called the table lives in memory alone. A damaged file is moved aside and reported; one that cannot be
// made or written at all throws a DataError.
void Open(const std::filesystem::path& file);

bool Has(std::string_view key);
std::optional<Value> Get(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);  // a stored integer counts
std::string GetString(std::string_view key, std::string_view fallback = {});
bool GetBool(std::string_view key, bool fallback = false);  // true only for a stored 1
std::vector<int> GetInts(std::string_view key);

void Set(std::string_view key, Value value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);
void SetInts(std::string_view key, const std::vector<int>& values);

void Delete(std::string_view key);
void DeleteAll();

// False from a failed write, such as on a full disk, until one succeeds. The store keeps trying every second.
bool IsSaving();
Event<>& OnSavingChanged();

}  // namespace qv::Prefs
