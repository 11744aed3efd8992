#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace qv {

class Object;

// Lists the fields that whoever builds this component must set. One left empty is reported by name.
#define NEEDS_WIRING(...) \
  void CheckWiring() const override { ReportUnwired(#__VA_ARGS__, __VA_ARGS__); }

// A piece of behaviour on an object. Within each phase, components are called in the order they were added, so the
// builder of a scene decides who goes first.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Known from the moment the component is added, so not yet in its constructor.
  Object& Owner() const { return *owner; }

  bool Enabled() const { return enabled; }

  void SetEnabled(bool value);

  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running; }

  // Takes this component off its object at the end of the frame.
  void Remove();

  // Runs the routine up to its first wait. It ends early when the object is deactivated or destroyed, but not when
  // this component is merely disabled. On an inactive object it does not run at all.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // Runs `work` on this component's behalf. A failure in it is logged with the component's name and goes no further.
  void Guarded(auto&& work) {
    try {
      work();
    } catch (const std::exception& failure) {
      ReportFailure(failure);
    }
  }

 protected:
  // Once, when the object first becomes active, enabled or not. All that wake together are created before any is
  // enabled.
  virtual void OnCreate() {}

  virtual void OnEnable() {}

  // Once, before the first step or update.
  virtual void OnStart() {}

  // A component that does not override one of these three costs nothing in that phase, so never call them here.
  virtual void OnStep() { phases &= ~kStepPhase; }  // every Clock::kStep of game time, before the simulation

  virtual void OnUpdate() { phases &= ~kUpdatePhase; }  // every frame

  virtual void OnLateUpdate() { phases &= ~kLatePhase; }  // every frame, after routines and tweens

  virtual void OnDisable() {}

  // Only if it was created. References to what is destroyed along with it still hold.
  virtual void OnDestroy() {}

  // Subscribes until this component is next disabled.
  template <class... Args>
  void WhileEnabled(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    event.Subscribe(enabledSpell, std::move(handler));
  }

  virtual void CheckWiring() const {}

  void ReportUnwired(std::string_view names, const auto&... fields) const {
    ReportEmpty(names, {static_cast<bool>(fields)...});
  }

 private:
  friend class Object;
  friend class World;

  enum Phase : uint8_t { kStepPhase = 1, kUpdatePhase = 2, kLatePhase = 4 };

  void Create();
  void SyncRunning();
  void ReportFailure(const std::exception& failure) const;
  void ReportEmpty(std::string_view names, std::initializer_list<bool> wired) const;

  Object* owner = nullptr;
  uint64_t serial = 0;
  Trackable enabledSpell;
  Trackable routineSpell;
  uint8_t phases = kStepPhase | kUpdatePhase | kLatePhase;  // those it may have work in
  uint8_t listedPhases = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool retired = false;
};

}  // namespace qv
