#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

struct RoutineTask {
  Routine routine;
  Component& owner;
  Lifeline spell;  // cut when the owner's routines are stopped
  std::optional<Wait> wait;
  std::coroutine_handle<> waiting;  // the innermost routine, which is the one to resume
  long waitingSinceFrame = 0;
  bool ended = false;

  bool IsRunning() const { return !ended && spell.Alive(); }
};

// Resumes routines in the order they were started. Only the engine speaks to it.
class RoutineScheduler {
 public:
  enum class Moment { Update, EndOfFrame };

  RoutineHandle Start(Routine routine, Component& owner, Lifeline spell);
  void Resume(Moment moment);

  // Frees the routines that have ended or were stopped. None may be executing.
  void DropEnded();

 private:
  static bool IsDue(const RoutineTask& task, Moment moment);
  static void Advance(RoutineTask& task);

  std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace qv
