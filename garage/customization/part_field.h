#pragma once

#include <functional>
#include <string>
#include <variant>

#include "garage/catalogues/catalogue.h"

namespace qv {

// The values that a setting may take, both ends included.
struct SettingRange {
  float min = 0;
  float max = 1;

  // With room for the rounding of a slider's last step.
  bool Contains(float value) const { return value >= min - 1e-4f && value <= max + 1e-4f; }
};

// One value in a part's record: where it is, the key it is stored under and what it may be.
class PartField {
 public:
  // Of one of a catalogue's entries.
  template <class Entry>
  static PartField Id(std::string key, int& id, const std::vector<Entry>& entries) {
    return {std::move(key), &id, [&] { return FindByID(entries, id) != nullptr; }};
  }

  static PartField Index(std::string key, int& index, size_t count);
  static PartField Amount(std::string key, float& amount, SettingRange range);

  static PartField Any(std::string key, auto& value) {
    return {std::move(key), &value, [] { return true; }};
  }

  bool IsAt(const void* value) const;

  bool IsValid() const { return isValid(); }

  void Read() const;  // keeps its value when nothing usable is stored
  void Store() const;
  void Delete() const;
  void CopyFrom(const PartField& other) const;

 private:
  using Place = std::variant<int*, float*, std::string*>;

  PartField(std::string key, Place place, std::function<bool()> isValid)
      : key(std::move(key)), place(place), isValid(std::move(isValid)) {}

  std::string key;
  Place place;
  std::function<bool()> isValid;
};

}  // namespace qv
