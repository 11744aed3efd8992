#pragma once

#include <span>
#include <vector>

#include "engine/core/service.h"

namespace qv {

// All of one kind that take part in the picture, in the order they joined.
template <class T>
class Roster {
 public:
  static void Join(T& member) { Service<Roster>().members.push_back(&member); }

  static void Leave(T& member) {
    if (Roster* roster = ServiceIfRunning<Roster>()) std::erase(roster->members, &member);
  }

  static std::span<T* const> Members() { return Service<Roster>().members; }

 private:
  std::vector<T*> members;
};

}  // namespace qv
