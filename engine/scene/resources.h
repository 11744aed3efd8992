#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/files.h"
#include "engine/core/json.h"

// Named assets of any type: catalogues, templates, materials, clips, sprites. Each is made on first use and shared.
// A path is only ever a name in this table, so one that comes from outside cannot reach a file.
namespace qv::Resources {

namespace detail {

using Factory = std::function<std::shared_ptr<void>()>;

void Add(std::string path, const std::type_info& type, Factory make);
void MarkAsData(const std::string& path);
std::shared_ptr<void> Load(std::string_view path, const std::type_info& type, bool keep);

}  // namespace detail

// `make` returns a T or a shared pointer to one. A later entry replaces an earlier one of the same path.
template <class T, class Make>
void Add(std::string path, Make make) {
  detail::Add(std::move(path), typeid(T), [make = std::move(make)]() -> std::shared_ptr<void> {
    if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
      return make();
    } else {
      return std::make_shared<T>(make());
    }
  });
}

// A catalogue read from a JSON file in assets/. A bad file is reported once, and the catalogue is then missing.
template <class T>
void AddData(const std::string& path, std::string assetFile) {
  Add<T>(path, [file = std::move(assetFile)] { return Json::ReadFile(AssetPath(file)).template As<T>(); });
  detail::MarkAsData(path);
}

// Parses every JSON file in assets/, calls `addAll`, and reads every catalogue. A bad file throws its DataError here,
// so that a damaged installation stops at the launch with one message.
void AddVerified(const std::function<void()>& addAll);

// Empty when there is no such path, or it holds another type.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(detail::Load(path, typeid(T), false));
}

// The same, for what stays until the engine stops: a catalogue's Instance() is one call of this.
template <class T>
T* Keep(std::string_view path) {
  return static_cast<T*>(detail::Load(path, typeid(T), true).get());
}

void Remove(std::string_view path);

// Forgets what was loaded and is held by nobody. It is made again when next asked for.
void ReleaseUnused();

}  // namespace qv::Resources
