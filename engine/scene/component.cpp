/*
 * Moves a component through its states: created once, when its object is first active, then
 * running while it is enabled, not retired and on an active object. Create and SyncRunning compare
 * with the flags before acting, so repeated calls do nothing more.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace qv {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) == value || !owner) return;
  if (enabled) Create();
  SyncRunning();
}

void Component::Remove() { Service<World>().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (retired || !owner->ActiveInHierarchy()) return {};
  // Tied to routineSpell rather than enabledSpell, which is why disabling leaves the routine
  // going.
  return Service<RoutineScheduler>().Start(std::move(routine), *this, routineSpell.Life());
}

void Component::StopRoutines() { routineSpell.CutLifeline(); }

void Component::Create() {
  if (created || retired || !owner->ActiveInHierarchy()) return;
  created = true;
  Guarded([this] { OnCreate(); });
}

void Component::SyncRunning() {
  const bool shouldRun = created && enabled && !retired && owner->ActiveInHierarchy();
  // The flag changes before the callbacks run, so one that toggles this component again is
  // compared with the new state.
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (running) {
    Service<World>().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    enabledSpell.CutLifeline();
    Guarded([this] { OnDisable(); });
  }
}

void Component::ReportFailure(const std::exception& failure) const {
  Log::Error("[{}] {}: {}", TypeName(typeid(*this)), owner->Path(), failure.what());
}

void Component::ReportEmpty(std::string_view names, std::initializer_list<bool> wired) const {
  for (const bool isWired : wired) {
    const std::string_view name = names.substr(0, names.find(','));
    // Drops the name and its comma; the min covers the last name, which has no comma.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    if (isWired) continue;
    Log::Error("[Scene] {}: {}.{} is not wired", owner->HomeScene().Name(), TypeName(typeid(*this)), Trimmed(name));
  }
}

}  // namespace qv
