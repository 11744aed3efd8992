#pragma once

#include "engine/scene/scene.h"

// For the managers that outlive scenes, each with a `static inline Ref<T> instance`.
namespace qv::Persistent {

// The first manager to ask becomes the instance and survives scene loads. Any other is destroyed, and gets false.
template <class T>
bool Claim(T& manager) {
  if (T::instance && T::instance != &manager) {
    manager.SetEnabled(false);
    manager.Owner().Destroy();
    return false;
  }
  T::instance = manager;
  Scenes::KeepAcrossLoads(manager.Owner());
  return true;
}

// The instance; when there is none, a new one on an object of its own.
template <class T>
T* Ensure(std::string_view objectName) {
  if (T::instance) return T::instance;
  T* manager = Instantiate({std::string(objectName), [](Object& root) { root.Add<T>(); }}).template Get<T>();
  Claim(*manager);
  return manager;
}

}  // namespace qv::Persistent
