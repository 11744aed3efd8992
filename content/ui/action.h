#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace qv {

// What a button does. The button takes its name, so what is on screen leads straight to the code.
struct Action {
  std::string name;
  std::function<void()> run;  // empty where a component subscribes to the button itself
};

// ACTION(menu, SelectMap, 4) calls menu.SelectMap(4), as long as the menu exists, and is named "SelectMap:4".
#define ACTION(component, Method, ...)                                                                          \
  ::qv::detail::MakeAction(#Method, ::qv::detail::Kept(component), [](auto& target, const auto&... arguments) { \
    target.Method(arguments...);                                                                                \
  } __VA_OPT__(, ) __VA_ARGS__)

namespace detail {

// Objects and components are held by reference that knows when they are gone, and all else by value.
template <class T>
auto Kept(T&& value) {
  using Bare = std::remove_pointer_t<std::decay_t<T>>;
  if constexpr (std::derived_from<Bare, Trackable>) {
    return Ref<Bare>(value);
  } else {
    return std::decay_t<T>(value);
  }
}

template <class T>
std::string ArgumentName(const T& value) {
  if constexpr (requires { value->Owner(); }) {
    return value->Owner().name;
  } else if constexpr (requires { value->name; }) {
    return value->name;
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(int(value));
  } else {
    return fmt::format("{}", value);
  }
}

template <class T, class Call, class... Args>
Action MakeAction(std::string name, Ref<T> target, Call call, Args&&... arguments) {
  ((name += ":" + ArgumentName(Kept(arguments))), ...);
  return {std::move(name), [target, call, ... kept = Kept(arguments)] {
            if (target) call(*target, kept...);
          }};
}

}  // namespace detail

}  // namespace qv
