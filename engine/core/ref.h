#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace qv {

// Tells whether something still exists. Cheap to copy; for use on one thread.
class Lifeline {
 public:
  Lifeline() = default;

  Lifeline(const Lifeline& other) : state(other.state) {
    if (state) ++state->holders;
  }

  Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}

  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state, other.state);
    return *this;
  }

  ~Lifeline();

  bool Alive() const { return state && state->alive; }

  bool operator==(const Lifeline&) const = default;

 private:
  friend class Trackable;

  struct State {
    int holders = 1;
    bool alive = true;
  };

  State* state = nullptr;
};

// Anything that references, subscriptions and tweens may outlive. A copy is a new thing, with a life of its own.
class Trackable {
 public:
  Trackable() = default;

  Trackable(const Trackable&) {}

  Trackable& operator=(const Trackable&) { return *this; }

  ~Trackable() { CutLifeline(); }

  const Lifeline& Life() const;

  // Empties every reference and ends every subscription made so far.
  void CutLifeline();

 private:
  mutable Lifeline lifeline;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

// A pointer that reads as empty once its target is destroyed. Going through an empty one is a mistake in the game: it
// abandons the callback under way, which is logged as an error, and the frame goes on.
template <class T>
class Ref {
 public:
  Ref() = default;

  Ref(std::nullptr_t) {}

  Ref(T* target) : target(target) {
    if (target) life = target->Life();
  }

  Ref(T& target) : Ref(&target) {}

  template <class U>

  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life.Alive() ? target : nullptr; }

  operator T*() const { return Get(); }

  T& operator*() const {
    if (!life.Alive()) ThrowEmptyReference(typeid(T*));
    return *target;
  }

  T* operator->() const { return &**this; }

 private:
  T* target = nullptr;
  Lifeline life;
};

}  // namespace qv
