#pragma once

#include <functional>

// A service is the one instance of a type for as long as the engine runs: made on first use, and destroyed when the
// engine stops, after every object and in the reverse order of their making. Main thread only.
namespace qv {

namespace detail {

template <class T>
inline T* serviceInstance = nullptr;

void AtServicesStop(std::function<void()> stop);

}  // namespace detail

template <class T>
T& Service() {
  T*& instance = detail::serviceInstance<T>;
  if (!instance) [[unlikely]] {
    instance = new T();
    detail::AtServicesStop([] {
      delete detail::serviceInstance<T>;
      detail::serviceInstance<T> = nullptr;
    });
  }
  return *instance;
}

// For destructors, which must not bring a service back.
template <class T>
T* ServiceIfRunning() {
  return detail::serviceInstance<T>;
}

void StopServices();

}  // namespace qv
