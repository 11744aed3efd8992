#pragma once

#include <memory>

#include "engine/core/service.h"

// Each of the device's services is an interface with a local implementation. A phone's build, or a test, installs its
// own before the game first asks for it.
namespace qv {

template <class Interface>
struct Installed {
  std::unique_ptr<Interface> service;
};

template <class Interface, class Implementation>
Implementation& Install() {
  auto& service = Service<Installed<Interface>>().service;
  service = std::make_unique<Implementation>();
  return static_cast<Implementation&>(*service);
}

template <class Interface, class Local>
Interface& InstalledOr() {
  const auto& service = Service<Installed<Interface>>().service;
  return service ? *service : Install<Interface, Local>();
}

}  // namespace qv
