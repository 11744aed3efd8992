#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace qv {

// Data that cannot be used. The message names the file and the place in it.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A place in a JSON document, for reading. Asking for what is not there throws a DataError such as
// "cars.json: vehicles[2].id must be a whole number".
//
//   id = json["id"].As<int>();                  // required
//   json["volume"].Read(volume);                // optional: keeps its value when absent
//   cars = json["cars"].As<std::vector<Car>>(); // through `static Car FromJson(const Json&)`
//
// Reads bool, int, float, double, std::string, Vec2 and Vec3 (arrays), Color ("#RRGGBB[AA]"), enumerations (numbers),
// vectors, and any type with a FromJson.
class Json {
 public:
  Json() = default;

  static Json Parse(std::string_view text, std::string origin);
  static Json ReadFile(const std::filesystem::path& file);

  // Absent and null are the same. A member of something absent is absent.
  bool Exists() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsArray() const;
  bool IsObject() const;

  Json operator[](std::string_view key) const;
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  template <class T>
  T As() const {
    if constexpr (requires { T::FromJson(*this); }) {
      return T::FromJson(*this);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(As<int>());
    } else {
      T value{};
      Convert(value);
      return value;
    }
  }

  template <class T>
  void Read(T& value) const {
    if (Exists()) value = As<T>();
  }

  template <class T>
  T Or(T fallback) const {
    if (Exists()) return As<T>();
    return fallback;
  }

  // Rejects this value for a reason of the reader's own: `Reject("must name a car")`.
  [[noreturn]] void Reject(std::string_view complaint) const;

 private:
  struct Place;

  explicit Json(Place place);

  void Convert(bool& value) const;
  void Convert(int& value) const;
  void Convert(float& value) const;
  void Convert(double& value) const;
  void Convert(std::string& value) const;
  void Convert(Vec2& value) const;
  void Convert(Vec3& value) const;
  void Convert(Color& value) const;

  template <class T>
  void Convert(std::vector<T>& values) const {
    for (const Json& item : Items()) values.push_back(item.As<T>());
  }

  std::shared_ptr<const Place> place;
};

}  // namespace qv
