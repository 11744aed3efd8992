#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// What players tell each other: a property, the argument of a call, an element of a stream. It comes from a stranger,
// so a read gives nothing unless the value is of the type asked for and fit for use.
class RoomValue {
 public:
  using Data = std::variant<std::monostate, bool, int, float, std::string, std::vector<int>, Vec3, Quat>;

  static constexpr float kMaxMagnitude = 1e8f;  // of a usable float, so that sums and squares of them stay finite

  RoomValue() = default;  // nothing: as a property, it removes the key

  template <class T, class = std::enable_if_t<std::is_constructible_v<Data, T>>>
  RoomValue(T value) : data(std::move(value)) {}

  const Data& Raw() const { return data; }

  bool Exists() const { return data.index() != 0; }

  // A rotation comes back normalised, and a text as well-formed UTF-8.
  template <class T>
  std::optional<T> As() const {
    std::optional<T> value;
    if (const T* held = std::get_if<T>(&data)) value = *held;
    if (value && !MakeUsable(*value)) value.reset();
    return value;
  }

  template <class T>
  T Or(T fallback) const {
    return As<T>().value_or(std::move(fallback));
  }

  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }

  // Falls back, too, on a number outside min..max, both ends included.
  template <class T>
  T Within(T min, T max, T fallback) const {
    const T value = Or(fallback);
    return value >= min && value <= max ? value : fallback;
  }

  // No less than it takes on the wire or, but for the value itself, in memory.
  size_t Bytes() const;

  bool operator==(const RoomValue&) const = default;

 private:
  static bool MakeUsable(const auto&) { return true; }

  static bool MakeUsable(float& number);
  static bool MakeUsable(std::string& text);
  static bool MakeUsable(Vec3& vector);
  static bool MakeUsable(Quat& rotation);

  Data data;
};

// A table of values: `room->properties["2"].Within(0, mapCount - 1, 0)`.
class Properties {
 public:
  using Table = std::map<std::string, RoomValue, std::less<>>;

  Properties() = default;

  Properties(std::initializer_list<Table::value_type> entries) : table(entries) {}

  const RoomValue& operator[](std::string_view key) const;  // nothing, for a key that is not there

  bool Has(std::string_view key) const { return (*this)[key].Exists(); }

  // Keeps a value of nothing, for this table may be a list of changes.
  void Set(std::string_view key, RoomValue value) { table.insert_or_assign(std::string(key), std::move(value)); }

  // Makes those changes: a value of nothing removes its key.
  void Apply(const Properties& changes);

  const Table& Entries() const { return table; }

  size_t Bytes() const;

  bool operator==(const Properties&) const = default;

 private:
  Table table;
};

}  // namespace qv
